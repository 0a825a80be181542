#pragma once

#include "core/contracts/save_load.h"
#include "economy/items/shop_item.h"
#include "economy/outfits/character_outfit.h"
#include "level12/wings/wing_selection_service.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Shop {
class BuyButton;
}

namespace Cragspire::UI {
class BuyButtonView;
}

namespace Cragspire::Levels::Level_12::Wings {

class WingEquipButton;
class WingLockController;
class WingsShopItemView;

/// The wings page of the level's shop: the pairs in order as tiles, each opening once the one before it is bought, with
/// a preview of the chosen pair, its buy button and its equip button.
class WingsPageController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~WingsPageController() override;

private:
    void TrySpawnItems();
    void SelectInitialItem();
    void UpdateUIForSelectedItem();
    void HandleItemSelection(WingsShopItemView& tile, bool isBuy);
    void ApplyPreviewSelection(WingsShopItemView& tile);
    void SelectItem(WingsShopItemView* tile);
    void UnselectItem();
    void UpdatePreview();
    Task<> UpdatePreviewIconAsync();
    void ChangeActiveButtons(bool isActive);
    void ChangeActiveObjects(bool isActive);
    void PlaySound(bool isBuy) const;

    std::string _windowName;
    Ref<UI::BuyButtonView> _buyButtonView;
    Ref<Shop::BuyButton> _buyButton;
    Ref<SceneObject> _pagesParent;
    Template _baseItem;
    Ref<WingEquipButton> _equipButton;
    std::vector<Ref<Items::OutfitInfo>> _outfits;
    SoundClip _clickClip;
    SoundClip _buyClip;
    SoundClip _failedClip;
    Ref<Text> _speedMultiplierOut;
    Ref<Text> _nameOut;
    Ref<Image> _wingOut;
    Ref<Character::CharacterOutfit> _characterOutfit;
    Save::ISaveLoad* _saveLoad = nullptr;

    std::vector<std::pair<Ref<WingsShopItemView>, Ref<WingLockController>>> _spawnedItems;
    std::unique_ptr<WingSelectionService> _selectionService;
    Ref<WingsShopItemView> _selectedItem;
    TaskHandle _waitIconSource;
    Sprite _defaultIcon;
};

}  // namespace Cragspire::Levels::Level_12::Wings
