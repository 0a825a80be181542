#pragma once

#include "character/player/player.h"
#include "engine/animation/tween.h"

namespace Engine {
class Text;
class Trail;
}  // namespace Engine

namespace MOSSGATE::StrideKit {

/// A text that grows out of a signpost while a player stands before it and the camera sees its face.
/// Content calls it "Sign"; in code that name is the sign of a number.
class TextSign final : public Component {
public:
    std::string text = "Hello!";
    std::string key;       ///< Of the text tables; it takes the place of `text`.
    float viewAngle = 90;  ///< Degrees from the sign's forward.
    Ref<SceneObject> canvas;
    Ref<Text> uiText;
    float scaleDuration = 0.25F;  ///< Seconds.
    Event<> onShow;
    Event<> onHide;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Show();
    void Hide();

private:
    bool IsReadableFrom(Vec3 position) const;

    Vec3 m_initialScale{1};
    bool m_showing = false;
    TweenSlot m_scale;
};

/// The wings that open while their player glides.
class Glider final : public Component {
public:
    Ref<Player> player;  ///< By default the nearest above.
    std::vector<Ref<Trail>> trails;
    float scaleDuration = 0.7F;  ///< Seconds.
    SoundClip openAudio;
    SoundClip closeAudio;

    void Describe(Fields& fields) override;
    void OnStart() override;

    void ShowGlider() { SetOpen(true); }
    void HideGlider() { SetOpen(false); }
    void SetTrailsEmitting(bool value);

private:
    void SetOpen(bool isOpen);

    TweenSlot m_scale;
};

/// Switches on the children of its object.
class MobileRig final : public Component {
public:
    void OnEnable() override { EnableRig(true); }
    void EnableRig(bool value) const;
};

}  // namespace MOSSGATE::StrideKit
