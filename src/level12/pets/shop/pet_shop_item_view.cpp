#include "level12/pets/shop/pet_shop_item_view.h"

#include "economy/outfits/outfit_info.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level12/data/level12_data_holder.h"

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
    const auto* pets = Level12DataHolder::PetData();
    const auto* rarities = Level12DataHolder::RareData();
    if (pets && rarities && _backgroundImage) {
        if (const auto pet = pets->find(outfit.AssociatedItemId()); pet != pets->end()) {
            if (const auto rarity = rarities->find(pet->second.Rare); rarity != rarities->end())
                _backgroundImage->SetColor(rarity->second.Color);
        }
    }
    _iconImage->SetColor(outfit.OutfitColor());
    if (_chanceOut) _chanceOut->SetText(fmt::format("{}%", static_cast<int>(chance)));
    _icon.Load(*this, *_iconImage, outfit.IconSprite());
}

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
