#include "levels/course/hazard_forecast.h"

#include "engine/physics/geometry/separation.h"
#include "engine/scene/world.h"

namespace Cragspire::Levels {

HazardForecast::HazardForecast(const SceneObject& root) {
    for (Collider* collider : root.FindAllInChildren<Collider>(Include::Inactive)) {
        if (collider->Object().HasTag("DeadZone")) _tracks.push_back({collider});
    }
}

void HazardForecast::Watch() {
    std::erase_if(_tracks, [](const Track& track) { return !track.collider; });
    for (Track& track : _tracks) {
        track.past.push_back({track.collider->GetShape(), track.collider->IsActiveAndEnabled()});
        track.hasChanged |= Difference(track.past.front(), track.past.back()) > 0.01F;
    }
}

/// Roughly the metres by which any corner differs.
float HazardForecast::Difference(const Sighting& a, const Sighting& b) {
    if (a.isThere != b.isThere) return Infinity;
    return Distance(a.shape.ToWorld(a.shape.extents), b.shape.ToWorld(b.shape.extents)) +
           Distance(a.shape.center, b.shape.center);
}

/// The earlier frame that is most like this one, and of which enough of the sequel is known.
std::optional<size_t> HazardForecast::FindEcho(const Track& track, size_t framesAhead) {
    // Seconds back at which the two must agree too, which tells the way there from the way back, and a rest's start
    // from its end.
    constexpr float Lags[] = {0, 0.15F, 0.4F, 0.8F, 1.3F};
    const auto frames = [](float seconds) { return static_cast<size_t>(seconds / Time().UnscaledDelta()); };
    const size_t now = track.past.size() - 1;
    std::optional<size_t> echo;
    float least = 25 * Time().UnscaledDelta();  // What a fast hazard covers in a frame.
    for (size_t then = frames(Lags[std::size(Lags) - 1]); then + framesAhead < now; ++then) {
        float difference = 0;
        for (const float lag : Lags) {
            if (difference < least)
                difference =
                    std::max(difference, Difference(track.past[now - frames(lag)], track.past[then - frames(lag)]));
        }
        if (difference >= least) continue;
        least = difference;
        echo = then;
    }
    return echo;
}

bool HazardForecast::IsClear(std::span<const Capsule> path) const {
    for (const Track& track : _tracks) {
        if (!track.hasChanged) continue;
        const std::optional<size_t> echo = FindEcho(track, path.size());
        if (!echo) return false;
        for (size_t frame = 0; frame < path.size(); ++frame) {
            const Sighting& sighting = track.past[*echo + frame];
            if (sighting.isThere && Separate(path[frame], sighting.shape).gap <= 0) return false;
        }
    }
    return true;
}

}  // namespace Cragspire::Levels
