/*
 * Registers a canvas with the UiSystem while it is enabled, and gives world canvases their pose
 * and facing test.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace Engine {

void Canvas::Describe(Fields& fields) {
    fields("space", _space);
    fields("sortOrder", _sortOrder);
    fields("referenceSize", _referenceSize);
    fields.Check("referenceSize", _referenceSize.x > 0 && _referenceSize.y > 0, "must be positive");
    fields("billboard", _billboard);
    fields("unitsPerMetre", _unitsPerMetre);
    fields.Check("unitsPerMetre", _unitsPerMetre > 0, "must be positive");
    fields("minDistance", _minDistance);
    fields("maxDistance", _maxDistance);
}

void Canvas::OnEnable() {
    Shared<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Shared<UiSystem>().Remove(*this);
}

void Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    // A disabled canvas is not registered; OnEnable adds it with the new order.
    if (!IsActiveAndEnabled()) return;
    Shared<UiSystem>().Remove(*this);
    Shared<UiSystem>().Add(*this);
}

Pose Canvas::WorldPose(Quat viewRotation) const {
    const Pose& pose = Object().WorldPose();
    // At 100 units per metre and an object scale of 1, a rect 250 units wide spans 2.5 metres.
    return {pose.position, _billboard ? viewRotation : pose.rotation, pose.scale / _unitsPerMetre};
}

bool Canvas::IsReadFrom(Vec3 eye) const {
    const Pose& pose = Object().WorldPose();
    // An eye exactly in a board's plane gives 0 and does not count as seeing it.
    return _billboard || Dot(eye - pose.position, pose.rotation * Vec3(0, 0, -1)) > 0;
}

}  // namespace Engine
