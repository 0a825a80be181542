/*
 * Animates decorations afresh every frame, by a sine for the scale and by a steady spin for the
 * rotation.
 */
#include "levels/props/decorations.h"

#include "engine/content/fields.h"
#include "levels/world_objects/movers.h"

namespace Cragspire {

using MOSSGATE::StrideKit::Rotator;
using MOSSGATE::StrideKit::Space;

void PulseAnimation::Describe(Fields& fields) {
    fields("speed", speed);
    fields("value", value);
}

void PulseAnimation::Update() {
    // Added to the scale stored at the start, so the swell does not pile up: a scale of 1 with
    // value 0.3 stays between 0.7 and 1.3.
    const float swell = value * static_cast<float>(std::sin(Time().Now() * speed));
    Object().SetLocalScale({MainScale.x + swell, MainScale.y + swell, Object().LocalScale().z});
}

void RotateAnimation::Describe(Fields& fields) {
    fields("speed", speed);
    fields("_direction", _direction);
    fields("_useLocal", _useLocal);
}

void RotateAnimation::Update() {
    // The direction is not normalised here, so its length multiplies the speed.
    Rotator::Spin(Object(), _direction * static_cast<float>(speed), _useLocal ? Space::Self : Space::World);
}

void moveObstacle::Describe(Fields& fields) {
    fields("speed", speed);
}

void moveObstacle::Update() {
    Rotator::Spin(Object(), Axis::Up * speed, Space::Self);
}

}  // namespace Cragspire
