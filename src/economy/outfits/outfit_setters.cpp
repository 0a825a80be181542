/*
 * Changes what the player wears, either when a listed item is granted or at the click of a button.
 * Both go through the wardrobe: the first fills the slot itself and then has the change announced,
 * the second hands over a pack or a single outfit.
 */
#include "economy/outfits/outfit_setters.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace Cragspire {

void OutfitOnBuySetter::OutfitKeyItem::Describe(Fields& fields) {
    fields.Required("SaveKey", SaveKey);
    fields.Required("Item", Item);
    fields.Required("OutfitInfo", OutfitInfo);
}

void OutfitOnBuySetter::Describe(Fields& fields) {
    fields.Required("_characterOutfit", _characterOutfit);
    fields("_keyItems", _keyItems);
}

void OutfitOnBuySetter::Construct() {
    for (const OutfitKeyItem& entry : _keyItems)
        entry.Item->OnBuy.Subscribe(this, [this](Items::ShopItem& item, bool) { OnBuy(item); });
}

void OutfitOnBuySetter::OnBuy(const Items::ShopItem& item) {
    // Only listed items are subscribed to, so the search always finds an entry.
    const auto entry =
        std::ranges::find_if(_keyItems, [&](const OutfitKeyItem& listed) { return listed.Item == &item; });
    auto* slot = _characterOutfit->FindSlot(entry->SaveKey);
    if (!slot) return;
    slot->SetOutfitInfo(*entry->OutfitInfo);
    // Filling the slot alone would neither redress the models nor save the choice.
    _characterOutfit->ChangeItem();
}

void ApplyOutfitPackButton::Describe(Fields& fields) {
    fields("_outfitPack", _outfitPack);
    fields("_outfit", _outfit);
    fields.Required("_button", _button);
    fields("OnOutfitApply", OnOutfitApply);
    fields.Inject(_characterOutfit);
}

void ApplyOutfitPackButton::OnEnable() {
    _button->OnClick.Subscribe(WhileEnabled(), [this] { ChangeClothes(); });
}

void ApplyOutfitPackButton::ChangeClothes() {
    // The pack wins when both are set. Without a pack, the single outfit must be there, as it is
    // dereferenced unchecked.
    if (_outfitPack) {
        _characterOutfit->SetOutfitPack(*_outfitPack);
    } else {
        _characterOutfit->SetNewOutfit(*_outfit);
    }
    OnOutfitApply.Raise();
}

}  // namespace Cragspire
