/*
 * Moves the object along its local x axis in an endless round of side, centre, other side, centre,
 * with a pause at every stop; the defaults make a round of 4 × (0.25 + 0.8) = 4.2 seconds.
 */
#include "economy/outfits/eye_animation.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"

namespace Cragspire::Items {

void EyeAnimation::Describe(Fields& fields) {
    fields("_positionRange", _positionRange);
    fields("_moveDuration", _moveDuration);
    fields("_idleDuration", _idleDuration);
}

Task<> EyeAnimation::Glance() {
    const std::array stops{_positionRange.x, 0.0F, _positionRange.y, 0.0F};
    for (size_t i = 0;; i = (i + 1) % stops.size()) {
        // Read afresh for every stop, so y and z aim at where they are now.
        Vec3 target = Object().LocalPosition();
        target.x = stops[i];
        co_await MoveLocalTo(Object(), target, _moveDuration);
        co_await Delay(_idleDuration);
    }
}

}  // namespace Cragspire::Items
