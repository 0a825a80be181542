#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class NavMesh;
class PathFinder;

/// A way across the walkable surface. To an unreachable goal it leads as near as it can, which is no error.
struct Path {
    std::vector<Vec3> points;  ///< On the floor, from start to end.
    bool error = false;        ///< No walkable surface is near the start or the goal.
};

/// Asks the scene's path finder for one path at a time.
class PathRequester : public Component {
public:
    /// The path is only valid during the call.
    using Callback = std::function<void(const Path&)>;

    /// Answers later, never within this call, and replaces a request that still waits. Without an active path finder
    /// nothing is asked and the result is false.
    bool StartPath(Vec3 start, Vec3 end, Callback callback);
    void Cancel() { _callback = nullptr; }
    bool IsWaiting() const { return _callback && _queuedAt; }

private:
    friend class PathFinder;

    void Answer(const NavMesh& mesh);

    Vec3 _start{0};
    Vec3 _end{0};
    Callback _callback;
    Ref<PathFinder> _queuedAt;
    Path _path;
};

}  // namespace Engine
