/*
 * Shows the called colour on the HUD: the setting passed in gives the image its tint, at full
 * alpha, and the text its localized name.
 */
#include "special_levels/colour/current_color_view.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "special_levels/colour/field_piece.h"

namespace Cragspire::UI::Levels::ChangeColor {

void CurrentColorView::Describe(Fields& fields) {
    fields.Required("_colorImage", _colorImage);
    fields.Required("_colorText", _colorText);
    fields("_popTime", _popTime);
}

void CurrentColorView::SetInfo(const Cragspire::Levels::ChangeColor::FieldSetting& setting) {
    _colorImage->SetColor(setting.Color.WithAlpha(1));
    _colorText->SetText(Localize(setting.NameLocalizeKey));
    Object().SetActive(true);
    // Ends a pop that is still running before the next starts. The new one grows from 0.6 to 1,
    // and OutBack carries it slightly past 1 on the way.
    _pop.Complete();
    const auto grow = [this](float progress) { Object().SetLocalScale(Vec3(progress)); };
    _pop.Play(this, TweenFloat(0.6F, 1, _popTime, grow).With(Ease::OutBack));
}

}  // namespace Cragspire::UI::Levels::ChangeColor
