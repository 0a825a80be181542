#pragma once

#include "core/game.h"
#include "engine/animation/tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::ChangeColor {
struct FieldSetting;
}

namespace Cragspire::UI::Levels::ChangeColor {

/// The HUD's panel that names the colour to stand on, in its colour. It pops up at every call.
class CurrentColorView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _pop.Complete(); }

    void SetInfo(const Cragspire::Levels::ChangeColor::FieldSetting& setting);
    void Hide() { Object().SetActive(false); }

private:
    Ref<Image> _colorImage;
    Ref<Text> _colorText;
    float _popTime = 0.35F;  ///< Seconds.
    TweenSlot _pop;
};

}  // namespace Cragspire::UI::Levels::ChangeColor
