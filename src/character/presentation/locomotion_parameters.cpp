/*
 * Hands a `Locomotion` to an animator under names that can be set through the fields, so that
 * figures with differently named parameters share one `Write`.
 */
#include "character/presentation/locomotion_parameters.h"

#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {

void LocomotionParameters::Describe(Fields& fields) {
    fields("verticalSpeedName", verticalSpeedName);
    fields("isGroundedName", isGroundedName);
    fields("StableName", StableName);
    fields("HeightName", HeightName);
    fields("PlanarName", PlanarName);
    fields("HorizontalAxis", HorizontalAxis);
    fields("VerticalAxis", VerticalAxis);
    fields("SpeedName", SpeedName);
}

void LocomotionParameters::Write(Animator& animator, const Locomotion& motion) const {
    animator.SetFloat(verticalSpeedName, motion.verticalSpeed);
    animator.SetBool(isGroundedName, motion.isGrounded);
    animator.SetBool(StableName, motion.isStable);
    animator.SetFloat(HeightName, motion.height);
    animator.SetFloat(PlanarName, motion.planarSpeed);
    animator.SetFloat(HorizontalAxis, motion.stick.x);
    // The stick lies in the ground plane, so its forward part is in `z`. Upward motion goes out
    // separately under `verticalSpeedName`.
    animator.SetFloat(VerticalAxis, motion.stick.z);
    animator.SetFloat(SpeedName, motion.effort);
}

}  // namespace MOSSGATE::StrideKit
