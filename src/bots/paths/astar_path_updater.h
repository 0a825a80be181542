#pragma once

#include "bots/paths/path_updater.h"
#include "engine/navigation/path_requester.h"

namespace Cragspire::BotSystem {

/// Follows a searched path, and searches again at a fixed period. Where the way to the target breaks off, it takes the
/// way from the target backwards, and so heads straight across the gap. After a failed search it stands until it is
/// reset.
class AstarPathUpdater final : public PathUpdater {
public:
    explicit AstarPathUpdater(Bot& bot);

    Vec3 CurrentWaypoint() const override { return _path.empty() ? Vec3(0) : _path[_currentWaypointIndex]; }
    bool CanMove() override { return !_path.empty() && CheckWaypoint(); }
    void ResetCalculatePath() override;
    void StopCalculatePath() override;

private:
    Task<> KeepRequesting();
    void OnPathCalculated(const Path& path);
    void OnReversePathCalculated(const Path& path);
    bool CheckWaypoint();

    Ref<PathRequester> _requester;
    std::vector<Vec3> _path;  ///< In the order of walking; empty for none.
    size_t _currentWaypointIndex = 0;
    bool _canCalculate = true;  ///< The last search has been answered well.
    TaskHandle _requesting;
};

}  // namespace Cragspire::BotSystem
