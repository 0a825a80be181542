#pragma once

#include "economy/items/shop_item.h"
#include "economy/outfits/character_outfit.h"

namespace Engine {
class Button;
}

namespace Cragspire {

/// Puts an outfit on as soon as its item is granted, by whichever road. It lies beside the wardrobe.
class OutfitOnBuySetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct();

private:
    struct OutfitKeyItem {
        std::string SaveKey;  ///< The slot.
        Ref<Items::ShopItem> Item;
        Ref<Items::OutfitInfo> OutfitInfo;

        void Describe(Fields& fields);
    };

    void OnBuy(const Items::ShopItem& item);

    Ref<Character::CharacterOutfit> _characterOutfit;
    std::vector<OutfitKeyItem> _keyItems;
};

/// Puts a pack on at a click or, without a pack, one outfit. Show it only to those who own them.
class ApplyOutfitPackButton final : public Component {
public:
    Event<> OnOutfitApply;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void ChangeClothes();

private:
    Ref<OutfitPack> _outfitPack;
    Ref<Items::OutfitInfo> _outfit;
    Ref<Button> _button;
    Ref<Character::CharacterOutfit> _characterOutfit;
};

}  // namespace Cragspire
