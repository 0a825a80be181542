/*
 * Holds small aids for building and testing a level. Two of them rewrite local poses when their
 * operation is run, working in the units of the parent or of the object's old scale. The others
 * lock the cursor at the start or just hold references.
 */
#include "levels/props/model_tools.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/shape.h"
#include "engine/ui/text.h"

namespace Cragspire {

void ClimbupItem::Describe(Fields& fields) {
    fields("Orientation", Orientation);
    fields.Required("transform", transform);
}

void ClimbupSizeFitter::Describe(Fields& fields) {
    fields("items", items);
    fields.Operation("SetScale", [this] { SetScale(); });
}

void ClimbupSizeFitter::SetScale() const {
    constexpr float Height = 0.5F;  // Metres.
    constexpr float Depth = 0.25F;  // Metres.
    for (const ClimbupItem& item : items) {
        // Local scale is multiplied by the block's, so it is divided out here. For a block 4 high,
        // the hold gets 0.5 / 4 = 0.125 and sits at 0.5 - 0.125 = 0.375. Only the direct parent
        // counts, and its scale must not be zero.
        const Vec3 block = item.transform->Parent() ? item.transform->Parent()->LocalScale() : Vec3(1);
        Pose pose = item.transform->LocalPose();
        pose.scale.y = Height / block.y;
        pose.scale.z = Depth / (item.Orientation == ClimbupItem::axis::X ? block.z : block.x);
        pose.position.y = 0.5F - pose.scale.y;
        item.transform->SetLocalPose(pose);
    }
}

void ReplaceModelWithCube::Describe(Fields& fields) {
    fields.Operation("Replace", this, &ReplaceModelWithCube::Replace);
}

void ReplaceModelWithCube::Replace() {
    Shape& shape = Object().Get<Shape>();
    Vec3 center = shape.Offset();
    Vec3 size = shape.Size();
    // A box collider takes precedence over the shape's bounds. It becomes a unit box because the
    // object's scale will carry the size.
    if (auto* box = Object().Find<BoxCollider>()) {
        center = box->Center();
        size = box->Size();
        box->SetCenter(Vec3(0));
        box->SetSize(Vec3(1));
    }
    shape.SetMesh(Primitive::Box, Pose());
    const Pose pose = Object().LocalPose();
    // The centre goes through the old pose, before the scale changes: size 3 at scale 2 becomes
    // scale 6.
    Object().SetLocalPose({pose.TransformPoint(center), pose.rotation, size * pose.scale});
    Log::Info("Модель заменена кубом: {}", Object().Name());
    Destroy();
}

void TEST_Map::OnStart() {
    Shared<InputState>().SetCursorLocked(true);
}

void Lang_Level1::Describe(Fields& fields) {
    fields("texts", texts);
}

}  // namespace Cragspire
