#pragma once

#include <map>

#include "engine/base/object_pool.h"
#include "level12/pets/inventory/inventory_data_holder.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Cragspire::Levels::Level_12::Pet::Inventory {

class EquipBestButton;
class EquipButton;
class PetInventoryItemView;

/// The pet inventory: the owned pets as tiles, worn ones first, a preview of the chosen one with its multiplier, name
/// and rarity, the counters, and the actions on the choice. Any change announced on the bus rebuilds it.
class PetInventoryPage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~PetInventoryPage() override;

    static PetRef Current() { return InventoryDataHolder::CurrentData(); }

private:
    void Show();
    void Hide();
    void SpawnTiles();
    ObjectPool<PetInventoryItemView>& PoolOf(const Items::OutfitInfo& outfit);
    void SelectInitial();
    void SetControlsActive(bool isActive);
    void OnItemClicked(PetInventoryItemView& tile);
    void UpdatePreview();
    Task<> WaitForIcon(Ref<PetInventoryItemView> tile);

    Ref<SceneObject> _content;
    Ref<SceneObject> _poolParent;
    Template _baseItem;
    std::vector<Ref<Items::OutfitInfo>> _outfits;
    Ref<Button> _mergeButton;
    Ref<Button> _deleteButton;
    Ref<EquipButton> _equipButton;
    Ref<EquipBestButton> _equipBestButton;
    Ref<Text> _speedMultiplierOut;
    Ref<Text> _nameOut;
    Ref<Text> _rareOut;
    Ref<Text> _emptyText;
    Ref<Text> _countOut;
    Ref<Text> _equipOut;
    Ref<Image> _petIconOut;
    Ref<Image> _petBackgroundOut;

    std::map<std::string, ObjectPool<PetInventoryItemView>, std::less<>> _itemPools;
    std::map<std::string, Ref<Items::OutfitInfo>, std::less<>> _outfitsSort;
    std::unique_ptr<InventoryDataHolder> _inventoryDataHolder;
    std::unique_ptr<PetSelectionService> _selectionService;
    TaskHandle _waitIconSource;
    Sprite _defaultIcon;
    std::vector<std::pair<PetRef, Ref<PetInventoryItemView>>> _enabledItems;  ///< In the order shown.
    Lifetime _shown;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Inventory
