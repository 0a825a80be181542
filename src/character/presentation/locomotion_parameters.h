#pragma once

#include "core/game.h"
#include "engine/animation/animator.h"

namespace MOSSGATE::StrideKit {

/// How a figure is moving, as its animator is told.
struct Locomotion {
    float verticalSpeed = 0;
    bool isGrounded = true;
    bool isStable = true;
    float height = 2;
    float planarSpeed = 0;  ///< 1 is a full run.
    Vec3 stick{0};
    float effort = 0;  ///< From 0 to 1.
};

/// The names under which an animator takes a `Locomotion`.
struct LocomotionParameters {
    ParameterId verticalSpeedName = "Vertical Speed";
    ParameterId isGroundedName = "Is Grounded";
    ParameterId StableName = "Stable";
    ParameterId HeightName = "Height";
    ParameterId PlanarName = "PlanarSpeed";
    ParameterId HorizontalAxis = "HorizontalAxis";
    ParameterId VerticalAxis = "VerticalAxis";
    ParameterId SpeedName = "Speed";

    void Describe(Fields& fields);
    void Write(Animator& animator, const Locomotion& motion) const;
};

}  // namespace MOSSGATE::StrideKit
