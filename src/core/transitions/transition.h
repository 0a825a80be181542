#pragma once

#include "core/game.h"
#include "engine/ui/canvas.h"

namespace SceneLoadModule::TransitionSystem {

using namespace Engine;

/// Grows or shrinks its own rect along a curve.
class SizeOffsetAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    /// Replaces a running animation. Disabling this stops it where it is.
    TaskHandle Animate();

private:
    Task<> Run();

    Vec2 _deltaRangeX{};  ///< The size added to the anchors' span at the start, and at the end.
    Vec2 _deltaRangeY{};
    float _duration = 0.5F;       ///< Seconds.
    std::optional<Curve> _curve;  ///< Linear without one.
    bool _isActivateImageInEnd = false;
    Ref<SceneObject> _image;
    TaskHandle _animation;
};

/// The look of the overlay: the contents of its two panels, each with a `SizeOffsetAnimator`.
struct TransitionSettings : DataAsset {
    Vec2 referenceResolution = Canvas::DefaultReferenceSize;
    bool blockRaycasts = true;
    Template transitionIn;
    Template transitionOut;

    void Describe(Fields& fields) override;
};

/// The overlay that covers the screen with one panel and uncovers it with another.
class Transition : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Task<> InPlay();
    Task<> OutPlay();
    void Disable() const;

private:
    SizeOffsetAnimator& Fill(SceneObject& panel, const Template& contents) const;
    void Play(SceneObject& panel) const;

    Ref<TransitionSettings> transitionSettings;
    Ref<SceneObject> transitionPanelIN;
    Ref<SceneObject> transitionPanelOUT;
    Ref<Canvas> transitionCanvas;
    Ref<SizeOffsetAnimator> _animatorIn;
    Ref<SizeOffsetAnimator> _animatorOut;
};

}  // namespace SceneLoadModule::TransitionSystem
