#pragma once

#include "economy/item_views/price_views.h"
#include "economy/outfit_shop/item_view.h"
#include "economy/outfits/character_outfit.h"
#include "economy/shop/buy_button.h"

namespace Cragspire::UI {

/// The shop's page for one slot. Choosing a tile tries its outfit on, and wears it if it is owned.
/// The tiles are made anew each time the page is shown.
class OutfitPageController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Items::OutfitInfo*> Outfits() const;

private:
    void AddTile(Items::OutfitInfo& outfit);
    void OnItemChoosen(ItemView& tile, bool wasJustBought);
    void MarkSelected(ItemView& tile);
    void MarkWorn(ItemView& tile);
    /// Points the buy button at the selected tile's item, or hides it when there is nothing to buy.
    void RefreshBuyButton();

    std::string _windowName;  ///< The slot's key.
    Ref<BuyButtonView> _buyButtonView;
    Ref<Shop::BuyButton> _buyButton;
    Ref<SceneObject> _pagesParent;
    Template _baseItem;
    std::optional<std::vector<Ref<Items::OutfitInfo>>> _outfits;  ///< By default all of the slot's.
    SoundClip _clickClip;
    SoundClip _buyClip;
    Ref<Character::CharacterOutfit> _characterOutfit;
    Save::ISaveLoad* _saveLoad = nullptr;

    Ref<Character::CharacterOutfit::KeyOutfitInfo> _slot;
    std::vector<Ref<ItemView>> _spawnedItems;
    Ref<ItemView> _selectedItem;
    Ref<ItemView> _selectedBoughtItem;
};

}  // namespace Cragspire::UI
