/*
 * These components switch lists of objects by ownership or by a saved state. One follows a single
 * item while enabled, one waits for a combination of items and removes itself after switching, and
 * one tests a stored state when constructed and at each grant. In all of them the objects take the
 * value of `_enableOnBought` when the condition is met, and its opposite as the initial state.
 */
#include "economy/item_views/shop_item_enabler.h"

#include "core/extensions/object_extensions.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::Services {

void ShopItemEnablerBase::Describe(Fields& fields) {
    ShopItemFollower::Describe(fields);
    fields("_enableOnBought", _enableOnBought);
    fields("_needToChangeInitialState", _needToChangeInitialState);
    fields("_ignoreBuyState", _ignoreBuyState);
    fields("_needToChangeStateWithItemState", _needToChangeStateWithItemState);
    fields("_objectsToEnable", _objectsToEnable);
}

void ShopItemEnablerBase::Init() {
    const LifeToken following = FollowAnew();
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(_shopItemId);
    // An owned item needs no subscription, as the objects already have their final state. With
    // this option off, an owned item is handled like an unowned one: the objects get the initial
    // state and wait for another grant.
    if (item.IsBought() && _needToChangeStateWithItemState) return SetAllActive(_objectsToEnable, _enableOnBought);

    if (_needToChangeInitialState) SetAllActive(_objectsToEnable, !_enableOnBought);
    if (!_ignoreBuyState) item.WhenBought(following, [this] { SetAllActive(_objectsToEnable, _enableOnBought); });
}

}  // namespace Cragspire::Services

namespace Cragspire::Items {

void MultiShopItemEnabler::Describe(Fields& fields) {
    fields("_boughtItemsIds", _boughtItemsIds);
    fields("_notBoughtItemsIds", _notBoughtItemsIds);
    fields("_enableOnBought", _enableOnBought);
    fields("_objectsToEnable", _objectsToEnable);
    fields("_useOnEnable", _useOnEnable);
}

void MultiShopItemEnabler::OnCreate() {
    for (const std::string& id : _boughtItemsIds)
        _condition.bought.emplace_back(ShopItemsContainer::RequireShopItem(id));
    for (const std::string& id : _notBoughtItemsIds)
        _condition.notBought.emplace_back(ShopItemsContainer::RequireShopItem(id));
    // Bound to the component, not to its enabled time, so grants still count while it is disabled.
    if (!_useOnEnable) SetUp(this);
}

void MultiShopItemEnabler::OnEnable() {
    if (_useOnEnable) SetUp(WhileEnabled());
}

void MultiShopItemEnabler::SetUp(LifeToken whileListening) {
    // The condition may hold from the start, and with both lists empty it does. The component is
    // then on its way out and must not subscribe.
    if (TrySwitch()) return;
    SetAllActive(_objectsToEnable, !_enableOnBought);
    // `Buy` sets the flag before it raises the event, so the test sees the new ownership. If A and
    // B are required, granting A changes nothing and granting B then switches.
    _condition.Watch(whileListening, [this] { TrySwitch(); });
}

bool MultiShopItemEnabler::TrySwitch() {
    if (!_condition.Holds()) return false;
    SetAllActive(_objectsToEnable, _enableOnBought);
    Destroy();
    return true;
}

}  // namespace Cragspire::Items

namespace Cragspire {

void TryShopItemEnabler::Describe(Fields& fields) {
    fields.Required("_shopItem", _shopItem);
    fields("_enableOnBought", _enableOnBought);
    fields("_needToChangeInitialState", _needToChangeInitialState);
    fields("_testKey", _testKey);
    fields("_objectsToEnable", _objectsToEnable);
    fields("_stateToEnable", _stateToEnable);
}

void TryShopItemEnabler::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    Check();
    if (_needToChangeInitialState) SetAllActive(_objectsToEnable, !_enableOnBought);
    _shopItem->WhenBought(this, [this] { Check(); });
}

// A state matches when it has no bit outside `_stateToEnable`: for a mask of 2, the states 0 and 2
// match, while 1 and 3 do not. With nothing saved under the key, the objects stay as they are.
void TryShopItemEnabler::Check() const {
    Bonus::BonusState state{};
    if (!_saveLoad->TryLoad(_shopItem->LocalId() + _testKey, state)) return;
    // The states are compared as flags, so `None` matches any.
    const bool isMatch = (static_cast<int>(state) & ~static_cast<int>(_stateToEnable)) == 0;
    Log::Info("{} {}", EnumName(state), isMatch ? "True" : "False");
    if (isMatch) SetAllActive(_objectsToEnable, _enableOnBought);
}

}  // namespace Cragspire
