#pragma once

#include <optional>

#include "engine/navigation/path_requester.h"

namespace Engine {

/// Glides its object along paths to a destination at a constant speed, facing the way it goes. It needs no collider.
class PathFollower : public Component {
public:
    void Describe(Fields& fields) override;

    std::optional<Vec3> Destination() const { return _destination; }
    /// May be called every frame: a new path is asked for at most every `repathInterval`.
    void SetDestination(Vec3 destination);

    /// At the end of a path to the present destination, which may lie short of it.
    bool ReachedEndOfPath() const;
    bool ReachedDestination() const;
    Vec3 Velocity() const { return _velocity; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

private:
    void RequestPath();
    void Follow(const Path& path);
    void Advance(float deltaTime);

    float _speed = 3;              ///< Metres a second.
    float _turnSpeed = 540;        ///< Degrees a second; 0 leaves the rotation alone.
    float _repathInterval = 0.5F;  ///< Seconds.
    float _arrivalDistance =
        0.5F;  ///< Metres; under the path finder's agent radius, goals by a wall are never reached.

    Ref<PathRequester> _requester;
    std::optional<Vec3> _destination;
    std::optional<Vec3> _pathGoal;  ///< The destination for which `_points` were found.
    Vec3 _requestedGoal{0};
    std::vector<Vec3> _points;
    size_t _next = 0;
    float _untilRepath = 0;
    Vec3 _velocity{0};
};

}  // namespace Engine
