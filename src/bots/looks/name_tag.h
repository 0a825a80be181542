#pragma once

#include "core/game.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Rect;
class Text;
}  // namespace Engine

namespace Cragspire::BotSystem {

/// The name over a climber, on its world canvas. While it is shown, the crowd's layout moves, sizes and fades it;
/// it always comes back to the spot where its template put it.
class NameTag final : public Component {
public:
    /// The room that it takes, in metres at its own scale.
    struct Reach {
        Vec2 size{0};
        float line = 0;  ///< The height of the name alone.
        float rise = 0;  ///< From its home up to its middle.
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Where it rests, in the world.
    Vec3 Home() const;
    /// Its name, and any badge above it.
    Reach Extent();
    /// Metres in front of the camera within which it is not drawn at all.
    float NearestDepth() const;
    /// Puts it `lift` metres above its home along `up`, at `scale` times its own size and `alpha` opaque.
    void Show(Vec3 up, float lift, float scale, float alpha);

    // What the layout last showed, so that it eases to the next arrangement instead of jumping.
    float shownLift = 0;  ///< Pixels.
    float shownAlpha = 0;
    bool isFresh = true;  ///< Nothing shown yet since it appeared.
    bool StoodAtHome() const { return !isFresh && shownAlpha > 0 && shownLift < 0.5F; }

private:
    float _badge = 0;          ///< Canvas units above its rect that a child of it takes.
    Pose _home;                ///< In its parent's space.
    float _metresPerUnit = 0;  ///< Of its canvas, at its own scale.
    Ref<Canvas> _canvas;
    Ref<Text> _text;
    Ref<Rect> _rect;
    Ref<CanvasGroup> _group;
};

}  // namespace Cragspire::BotSystem
