#pragma once

#include "bots/utils/chance.h"
#include "economy/items/shop_item.h"

namespace Cragspire::Shop {
class BuyButton;
}

namespace Cragspire::UI {
class BuyButtonView;
}

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Pet::Shop {

class PetShopItemView;

/// The egg page: one egg at a time, whose pet is drawn by weight each time the page shows and after each purchase.
/// Buying it buys that pet's item, adds the pet and opens the egg.
class PetShopPageController final : public Component {
public:
    struct PetOutfitData {
        Ref<Items::OutfitInfo> Outfit;
        float Weight = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlaySound(bool isBuy) const;

private:
    void DrawPet();
    void OnBuy(Items::ShopItem& item);

    Ref<UI::BuyButtonView> _buyButtonView;
    Ref<Cragspire::Shop::BuyButton> _buyButton;
    std::vector<PetOutfitData> _outfits;
    bool _useShuffle = false;
    SoundClip _clickClip;
    SoundClip _buyClip;
    SoundClip _failedClip;
    std::vector<Ref<PetShopItemView>> _spawnedItems;

    std::vector<Ref<Items::ShopItem>> _shopItems;
    std::vector<BotSystem::Chance::WeightChanceData<Items::OutfitInfo*>> _weightChanceData;
    float _totalWeight = 0;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
