#pragma once

#include <vector>

#include "core/game.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels {

/// Foretells the dead zones below an object as a player does: it watches them, and expects what followed the last time
/// that they moved as they do now.
class HazardForecast {
public:
    explicit HazardForecast(const SceneObject& root);

    /// Call it once a frame.
    void Watch();
    /// Whether a body that is at `path[n]` in n frames stays clear of all that moves. False until enough was seen.
    bool IsClear(std::span<const Capsule> path) const;

private:
    struct Sighting {
        ConvexShape shape;
        bool isThere = false;
    };
    struct Track {
        Ref<Collider> collider;
        std::vector<Sighting> past;
        bool hasChanged = false;
    };

    static float Difference(const Sighting& a, const Sighting& b);
    static std::optional<size_t> FindEcho(const Track& track, size_t framesAhead);

    std::vector<Track> _tracks;
};

}  // namespace Cragspire::Levels
