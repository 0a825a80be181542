/*
 * Each late update passes the path follower's velocity to the animator and then levels the figure,
 * keeping only its yaw.
 */
#include "character/presentation/follow_animation_controller.h"

#include "engine/content/fields.h"
#include "engine/navigation/path_follower.h"

namespace Cragspire {

void FollowAnimationController::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("_mover", _mover);
    _names.Describe(fields);
}

void FollowAnimationController::LateUpdate() {
    if (!_mover) return;
    const Vec3 velocity = _mover->Velocity();
    const float speed = Length(velocity);
    // Fields not named here keep their defaults, such as grounded and stable. At a speed of 3 the
    // animator gets 0.8 and 1.
    _names.Write(*animator, {.verticalSpeed = velocity.y,
                             .planarSpeed = std::min(speed, 0.8F),
                             .stick = Normalized(velocity),
                             .effort = std::min(speed, 1.0F)});
    Object().SetRotation(Euler(0, EulerAngles(Object().Rotation()).y, 0));
}

}  // namespace Cragspire
