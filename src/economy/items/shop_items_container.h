#pragma once

#include "core/contracts/save_load.h"
#include "economy/items/shop_item.h"

namespace Cragspire::Items {

/// The catalogue: finds items by id, and loads and saves their bought flags. There is one, in the boot scene.
class ShopItemsContainer final : public Component {
public:
    /// Null for an id that is not in the catalogue. It works before the flags are loaded.
    static ShopItem* GetShopItem(std::string_view id);
    /// The same for an id that content promised: throws instead.
    static ShopItem& RequireShopItem(std::string_view id);
    /// Whether the flags are loaded.
    static bool IsInitialized();
    static Event<>& OnInitialized();

    const std::vector<ShopItem*>& Items() const { return _items; }

    void Describe(Fields& fields) override;
    /// Before anything that looks an item up.
    int ExecutionOrder() const override { return -4000; }
    void OnCreate() override;
    void Construct(Save::ISaveLoad& saveLoad);

private:
    Task<> LoadAtEndOfFrame();
    void LoadFlags();
    void SaveFlags() const;

    std::string _folder;  ///< Every item in the data files below it belongs to the catalogue.
    std::vector<ShopItem*> _items;
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire::Items
