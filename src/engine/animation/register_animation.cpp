/*
 * Adds the animation types to a registry in one call, so that callers need not include their
 * headers.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterAnimation(Registry& registry) {
    registry.AddAll<Animator, AnimatorController, Spline, SplineAnimator>();
}

}  // namespace Engine
