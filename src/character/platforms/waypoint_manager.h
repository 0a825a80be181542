#pragma once

#include <vector>

#include "core/game.h"

namespace MOSSGATE::StrideKit {

enum class WaypointMode { Loop, PingPong, Once };

/// A route, and the place on it that is being headed for. The waypoints must not move with whatever follows them.
class WaypointManager : public Component {
public:
    Event<> OnWaypointChanged;  ///< Raised as the wait at a waypoint begins.
    WaypointMode mode = WaypointMode::Loop;
    float waitTime = 0;  ///< Seconds at each waypoint.
    std::vector<Ref<SceneObject>> waypoints;

    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Update() override;
    void OnDisable() override { m_change.reset(); }

    /// During a wait it is still the waypoint that was reached.
    SceneObject& current() const { return m_current ? *m_current : *waypoints.at(0); }
    SceneObject& previous() const { return m_previous ? *m_previous : *waypoints.at(0); }
    void SetCurrent(SceneObject& waypoint) { m_current = waypoint; }
    void SetPrevious(SceneObject& waypoint) { m_previous = waypoint; }
    /// -1 when `current` is not on the route.
    int index() const;
    bool IsWaiting() const { return m_change.has_value(); }

    /// Waits, then heads for the following waypoint. Ignored during a wait.
    void Next();

private:
    struct PendingChange {
        int to;
        double time;
        int64_t frame;  ///< In which it began: even no wait lasts until the next.
    };

    std::optional<int> ChooseNext();

    Ref<SceneObject> m_route;  ///< Its children are the waypoints, in place of a list.
    Ref<SceneObject> m_current;
    Ref<SceneObject> m_previous;
    std::optional<PendingChange> m_change;
    bool m_pong = false;  ///< On the way back.
};

}  // namespace MOSSGATE::StrideKit
