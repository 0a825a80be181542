#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine {

class Canvas;
class ScreenRoom;
struct View;

/// A world canvas, such as a signpost's text, that slides across the screen as little as it must to keep the screen
/// room's gap from the interface of play, the boards of the scenery and the floating labels nearer than it, and eases
/// back once the way is clear. It stays where its
/// parent puts it when it is not in view, or when no slide within reach clears it.
class FloatingLabel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Metres in front of the camera, from where its parent puts it.
    float Depth(const View& view) const;
    /// Takes its place in the room for this picture; `seconds` have passed since the last.
    void Place(ScreenRoom& room, const View& view, float seconds);

private:
    Vec3 Home() const;
    /// Where it covers the screen from its home, in pixels from the top left; empty while folded away or unseen.
    Box ScreenBox(const View& view) const;
    void ShowShifted(const View& view, float depth) const;

    float _reach = 1;  ///< Of its own size on the screen, along each axis, that it may slide.
    Vec3 _home{0};     ///< In its parent's space.
    Vec2 _wanted{0};   ///< Pixels, the slide it eases towards.
    Vec2 _shown{0};
    Ref<Canvas> _canvas;
};

}  // namespace Engine
