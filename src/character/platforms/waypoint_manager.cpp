/*
 * Steps along a list of waypoints, with a wait before each change. `Next` picks an index by the
 * mode and parks it in `m_change`; `Update` makes it current once the time has come and a new
 * frame has begun. Until then `current` and `index` still give the old waypoint. Disabling the
 * component drops a parked change.
 */
#include "character/platforms/waypoint_manager.h"

#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void WaypointManager::Describe(Fields& fields) {
    fields("mode", mode);
    fields("waitTime", waitTime);
    fields("route", m_route);
    m_route ? fields("waypoints", waypoints) : fields.Required("waypoints", waypoints);
    fields("OnWaypointChanged", OnWaypointChanged);
    fields.Operation("Next", this, &WaypointManager::Next);
}

void WaypointManager::OnBuilt() {
    if (!m_route) return;
    for (const auto& waypoint : m_route->Children()) waypoints.emplace_back(*waypoint);
}

int WaypointManager::index() const {
    const auto found = std::ranges::find(waypoints, &current(), &Ref<SceneObject>::Get);
    return found == waypoints.end() ? -1 : static_cast<int>(found - waypoints.begin());
}

void WaypointManager::Next() {
    if (IsWaiting() || !IsActiveAndEnabled()) return;
    const auto to = ChooseNext();
    if (!to) return;
    // Stored before the event, so listeners already see a wait and a call to `Next` from one of
    // them is ignored.
    m_change = PendingChange{*to, Time().Now() + waitTime, Time().Frame()};
    OnWaypointChanged.Raise();
}

std::optional<int> WaypointManager::ChooseNext() {
    // Off the route this is -1, so the following waypoint is the first.
    const int here = index();
    const bool isLast = here + 1 >= std::ssize(waypoints);
    switch (mode) {
        case WaypointMode::Loop: return isLast ? 0 : here + 1;
        case WaypointMode::Once: return isLast ? std::nullopt : std::optional(here + 1);
        case WaypointMode::PingPong:
            if (waypoints.size() < 2) break;
            // Three waypoints give 0, 1, 2, 1, 0, 1: the last one turns it back, and on the way
            // back index 0 turns it forward. With fewer than two there is nowhere to turn.
            m_pong = m_pong ? here > 0 : isLast;
            return m_pong ? here - 1 : here + 1;
    }
    return std::nullopt;
}

void WaypointManager::Update() {
    if (!m_change || Time().Now() < m_change->time || Time().Frame() == m_change->frame) return;
    // The old waypoint has to be saved before `m_current` is overwritten.
    m_previous = current();
    m_current = waypoints.at(m_change->to);
    m_change.reset();
}

}  // namespace MOSSGATE::StrideKit
