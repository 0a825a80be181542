#pragma once

#include "core/contracts/save_load.h"
#include "economy/items/shop_item.h"

namespace Cragspire::Items {

/// A bundle: granting its item grants the others. It lies on an object below the catalogue's.
class MultiplyItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The catalogue calls it once the bought flags are loaded.
    void Init();

private:
    void Unlock();

    Ref<ShopItem> _item;
    std::vector<Ref<ShopItem>> _itemsToUnlock;
    bool _needToUnlockOnInit = false;  ///< An owned bundle grants again at every start, so it must hold no currency.
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire::Items
