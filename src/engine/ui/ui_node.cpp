/*
 * Works out where an element lies by climbing to its nearest canvas, or to the topmost object, and
 * coming back down one child at a time. Each child starts as a copy of its parent's node, so
 * opacity, clip and flags are inherited, and its components change the node before anything below
 * is placed.
 */
#include "engine/ui/ui_node.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

Vec2 ScreenSize() {
    // At least one pixel each way keeps pixelsPerUnit from becoming zero, since the root box is
    // divided by it.
    return glm::max(Shared<InputState>().GetScreen().Size(), Vec2(1));
}

Affine FlatPose(const Pose& pose, Vec2 offset) {
    return {Vec2(pose.rotation * Axis::Right) * pose.scale.x, Vec2(pose.rotation * Axis::Up) * pose.scale.y,
            Vec2(pose.position) + offset};
}

}  // namespace

UiNode UiNode::Of(SceneObject& object, bool isAnimated) {
    const Canvas* canvas = object.Find<Canvas>();
    if (!canvas && object.Parent()) return Of(*object.Parent(), isAnimated).Child(object);

    UiNode root{.object = &object, .isAnimated = isAnimated};
    const Rect* rect = object.Find<Rect>();
    if (canvas && canvas->IsInWorld()) {
        // A canvas in the world keeps a scale of 1 and the unbounded clip.
        if (rect) root.box = rect->PlaceIn({}, false).box;
    } else {
        const Vec2 scales = ScreenSize() / (canvas ? canvas->ReferenceSize() : Canvas::DefaultReferenceSize);
        // The smaller ratio lets the whole reference area fit: a 1600 x 900 screen over 800 x 600
        // gives 1.5, and a box about 1067 x 600.
        root.pixelsPerUnit = std::min(scales.x, scales.y);
        root.box = root.clip = Box::Around(Vec2(0), ScreenSize() / root.pixelsPerUnit);
        if (!canvas) return root.Child(object);  // Not on a canvas yet: it is placed as if on the screen.
    }
    root.ApplyComponents();
    return root;
}

UiNode UiNode::Child(SceneObject& child) const {
    const Rect* rect = child.Find<Rect>();
    // An object without a rect takes its parent's box, shifted so that the middle becomes its
    // origin.
    const Rect::Place place = rect ? rect->PlaceIn(box, hasSlots) : Rect::Place{box.Center(), box.Moved(-box.Center())};

    UiNode node = *this;
    node.object = &child;
    node.box = place.box;
    node.toCanvas = toCanvas * FlatPose(child.LocalPose(), place.pivot);
    // The parent's slots were meant for this element alone; its own components must grant them
    // anew for its children.
    node.hasSlots = false;
    node.ApplyComponents();
    return node;
}

void UiNode::Move(Vec2 scale, float degrees, Vec2 shift) {
    const Vec2 along(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    Affine motion{along * scale.x, Vec2(-along.y, along.x) * scale.y};
    // The origin makes up for what scaling and turning do to the middle. With the middle at (10,
    // 0), doubled without a shift, it is (-10, 0), and the middle stays put.
    motion.origin = box.Center() + shift - motion.Direction(box.Center());
    toCanvas = toCanvas * motion;
}

Affine UiNode::CanvasToScreen() const {
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, ScreenSize() * 0.5F};
}

bool UiNode::StartsCanvas(const SceneObject& object) {
    return object.Find<Canvas>() != nullptr;
}

void UiNode::ApplyComponents() {
    ForEachUiComponent(*object, [this](UiComponent& component) {
        if (isAnimated) component.Animate(*this);
        component.Adjust(*this);
    });
}

}  // namespace Engine
