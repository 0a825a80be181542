#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace Engine {

class Painter;
struct UiNode;

/// Base of the components that shape an element of a canvas. The canvas asks them each time it is drawn or searched,
/// so there is no layout to invalidate, and an interface that nobody looks at costs nothing.
class UiComponent : public Component {
public:
    /// The size that the element wants instead of `size`.
    virtual Vec2 Fit(Vec2 size) { return size; }
    /// Changes the placed element, and with it all below: its opacity, its clip, its children's slots.
    virtual void Adjust(UiNode& /*node*/) {}
    /// The same for the picture alone. Pointers aim at where things come to rest.
    virtual void Animate(UiNode& /*node*/) const {}
    virtual void Paint(Painter& /*painter*/, const Box& /*box*/) {}
    virtual bool BlocksPointer() const { return false; }
};

/// Calls `action` for the enabled `UiComponent`s of an object.
template <class Action>
void ForEachUiComponent(const SceneObject& object, Action&& action) {
    object.ForEach<UiComponent>([&](UiComponent& component) {
        if (component.IsEnabled()) action(component);
    });
}

/// An object as it is laid out on its canvas.
struct UiNode {
    static constexpr float Unbounded = 1e9F;

    SceneObject* object = nullptr;
    Box box;  ///< In its own space, whose origin is its pivot.
    Affine toCanvas;
    Box clip{Vec2(-Unbounded), Vec2(Unbounded)};  ///< In the canvas's space, whose origin is the screen's middle.
    float pixelsPerUnit = 1;                      ///< Of a screen canvas.
    float alpha = 1;
    float greyness = 0;
    bool isInteractable = true;
    bool takesPointer = true;
    bool hasSlots = false;  ///< It has just given its children's rects their slots.
    bool isAnimated = false;

    /// Lays out the object's ancestors and then the object, active or not.
    static UiNode Of(SceneObject& object, bool isAnimated = false);
    UiNode Child(SceneObject& child) const;

    /// Visits this node and the active ones below it, in the order in which they are painted.
    template <class Visitor>
    void Walk(Visitor&& visit) const {
        visit(*this);
        for (const auto& child : object->Children()) {
            if (child->IsActiveSelf() && !StartsCanvas(*child)) Child(*child).Walk(visit);
        }
    }

    /// Scales and turns the element about its middle, and shifts it.
    void Move(Vec2 scale, float degrees = 0, Vec2 shift = Vec2(0));
    /// What the clip leaves of it, in the canvas's space.
    Box VisibleBox() const { return (toCanvas * box).Clipped(clip); }
    /// To pixels, counted from the screen's bottom left corner.
    Affine CanvasToScreen() const;

private:
    static bool StartsCanvas(const SceneObject& object);
    void ApplyComponents();
};

}  // namespace Engine
