#pragma once

#include "character/platforms/platform.h"
#include "character/platforms/waypoint_manager.h"

namespace MOSSGATE::StrideKit {

/// Travels along the route of the `WaypointManager` on its object. It never turns its riders.
class MovingPlatform : public Platform {
public:
    enum class RotationMode { Interpolate, LookAt };

    Event<> OnPlatformStopped;
    float speed = 3;  ///< Metres a second.
    bool rotateToWaypoint = false;
    RotationMode rotationMode = RotationMode::Interpolate;
    float lookAtSpeed = 360;  ///< Degrees a second.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PlatformUpdate() override;

    WaypointManager& waypoints() const { return m_waypoints ? *m_waypoints : Object().Get<WaypointManager>(); }

private:
    void HandleRotation(float distance);

    Ref<WaypointManager> m_waypoints;
};

}  // namespace MOSSGATE::StrideKit
