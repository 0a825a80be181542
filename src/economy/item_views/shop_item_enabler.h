#pragma once

#include "core/contracts/save_load.h"
#include "economy/item_views/shop_item_follower.h"
#include "economy/items/ownership_condition.h"
#include "economy/power_ups/bonus_state.h"

namespace Cragspire::Services {

/// Shows or hides objects by whether an item is owned.
class ShopItemEnablerBase : public Items::ShopItemFollower {
public:
    void Describe(Fields& fields) override;

protected:
    /// Follows `_shopItemId`, in place of any earlier item, until disabled.
    void Init();

private:
    bool _enableOnBought = false;
    bool _needToChangeInitialState = true;
    bool _ignoreBuyState = false;  ///< Later purchases change nothing.
    bool _needToChangeStateWithItemState = true;
    std::vector<Ref<SceneObject>> _objectsToEnable;
};

}  // namespace Cragspire::Services

namespace Cragspire::Items {

class ShopItemEnabler final : public Services::ShopItemEnablerBase {
public:
    void OnEnable() override { Init(); }
};

/// Switches objects, for good, once some items are owned and others are not.
class MultiShopItemEnabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetUp(LifeToken whileListening);
    bool TrySwitch();

    std::vector<std::string> _boughtItemsIds;
    std::vector<std::string> _notBoughtItemsIds;
    bool _enableOnBought = false;
    std::vector<Ref<SceneObject>> _objectsToEnable;
    bool _useOnEnable = false;  ///< It listens only while enabled.
    OwnershipCondition _condition;
};

}  // namespace Cragspire::Items

namespace Cragspire {

/// Switches objects by the saved state of a power-up's trial.
class TryShopItemEnabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);

private:
    void Check() const;

    Ref<Items::ShopItem> _shopItem;
    bool _enableOnBought = false;
    bool _needToChangeInitialState = true;  ///< It overrides the first check.
    std::string _testKey;                   ///< Follows the item's id in the state's key.
    std::vector<Ref<SceneObject>> _objectsToEnable;
    Bonus::BonusState _stateToEnable = Bonus::BonusState::Done;
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire
