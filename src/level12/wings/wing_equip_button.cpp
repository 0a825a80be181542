/*
 * Offers to put on the wings of one tile, and shows itself when they are bought but not worn. The
 * page hands over the tile through Init, which refreshes the visibility. A click wears the wings,
 * pushes the save and refreshes again, which hides the button.
 */
#include "level12/wings/wing_equip_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level12/wings/wing_selection_service.h"
#include "level12/wings/wings_shop_item_view.h"

namespace Cragspire::Levels::Level_12::Wings {

void WingEquipButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields("_out", _out);
    fields.Required("_equipLocalizationKey", _equipLocalizationKey);
    fields.Inject(_characterOutfit);
    fields.Inject(_saveLoad);
}

void WingEquipButton::OnCreate() {
    if (_out) _out->SetKey(_equipLocalizationKey);
}

void WingEquipButton::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [this] { OnEquip(); });
}

void WingEquipButton::Init(WingsShopItemView* view) {
    _view = view;
    if (_view) UpdateVisible();
}

void WingEquipButton::UpdateVisible() {
    // The slot is looked up once and kept. While there is none, the visibility stays as it was and
    // the next call looks again.
    if (!_info) {
        Character::CharacterOutfit::KeyOutfitInfo* slot = _characterOutfit->FindSlot(SlotKey);
        if (!slot) return;
        _info = *slot;
    }
    if (!_button || !_view || !_view->AssociatedInfo()) return;
    const Items::OutfitInfo& wing = *_view->AssociatedInfo();
    const bool isBought = WingSelectionService::IsBought(wing);
    // Worn means the very same OutfitInfo object, not an equal id.
    _button->Object().SetActive(isBought && &_info->OutfitInfo() != &wing);
}

void WingEquipButton::OnEquip() {
    if (!_view || !_view->AssociatedInfo()) return;
    Wear(*_characterOutfit, SlotKey, *_view->AssociatedInfo());
    // Comes after Wear, so that the push follows the change of slot.
    _saveLoad->Push();
    UpdateVisible();
}

}  // namespace Cragspire::Levels::Level_12::Wings
