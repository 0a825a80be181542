/*
 * Fills one tile of the egg's table from its outfit: rarity colour, chance and icon. The outfit
 * must be set, from the content or by Init, before Build is called, or Build does nothing.
 */
#include "level12/pets/shop/pet_shop_item_view.h"

#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/pets/pet_tables.h"

namespace Cragspire::Levels::Level_12::Pet::Shop {

void PetShopItemView::Describe(Fields& fields) {
    fields.Required("_iconImage", _iconImage);
    fields("_backgroundImage", _backgroundImage);
    fields("_chanceOut", _chanceOut);
    fields("_associatedInfo", _associatedInfo);
}

void PetShopItemView::Build(float chance) {
    if (!_associatedInfo) return;
    const Items::OutfitInfo& outfit = *_associatedInfo;
    const RewardMultiplier::RareData* rarity = RewardMultiplier::KindRarity(outfit.AssociatedItemId());
    // An outfit whose item has no rarity keeps the background colour it had.
    if (rarity && _backgroundImage) _backgroundImage->SetColor(rarity->Color);
    // The cast drops the fraction: 12.9 shows as "12%" and 0.5 as "0%". The page passes the row's
    // weight here, so the figure is a real percentage when the weights add up to 100.
    if (_chanceOut) _chanceOut->SetText(fmt::format("{}%", static_cast<int>(chance)));
    _icon.LoadIconOf(*this, *_iconImage, outfit);
}

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
