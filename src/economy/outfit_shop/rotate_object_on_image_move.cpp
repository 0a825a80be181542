/*
 * Turns an object by how far a drag has moved sideways since its last handled position.
 */
#include "economy/outfit_shop/rotate_object_on_image_move.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"

namespace Cragspire::UI {
namespace {

bool IsOnRightHalf(Vec2 pixel) {
    return pixel.x >= std::floor(static_cast<float>(Shared<Screen>().width) / 2);
}

}  // namespace

void RotateObjectOnImageMove::Describe(Fields& fields) {
    fields.Required("_objToRotate", _objToRotate);
    fields("_rotationSpeed", _rotationSpeed);
}

void RotateObjectOnImageMove::OnBeginDrag(const Pointer& pointer) {
    if (IsOnRightHalf(pointer.pressPosition)) _lastX = pointer.pressPosition.x;
}

void RotateObjectOnImageMove::OnDrag(const Pointer& pointer) {
    if (!_lastX || !IsOnRightHalf(pointer.position)) return;
    const float moved = pointer.position.x - *std::exchange(_lastX, pointer.position.x);
    // At speed 5, a move of 10 pixels in a frame of 0.02 seconds turns it by 5 * -10 * 0.02 = -1
    // degree. Unscaled time keeps this working while game time is stopped.
    _objToRotate->RotateLocal(AngleAxis(_rotationSpeed * -moved * Time().UnscaledDelta(), Axis::Up));
}

}  // namespace Cragspire::UI
