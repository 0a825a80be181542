/*
 * Buys an item on contact: creation makes the collider a trigger, and the player entering it asks
 * the shop.
 */
#include "economy/shop/buy_on_trigger_enter.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire {

void BuyOnTriggerEnter::Describe(Fields& fields) {
    fields.Required("_itemToBuy", _itemToBuy);
    fields.Required("_itemToBuyId", _itemToBuyId);
    fields.Required("_collider", _collider);
    fields.Inject(_shop);
}

void BuyOnTriggerEnter::OnCreate() {
    _collider->SetTrigger(true);
    if (_itemToBuy->IsBought()) Object().SetActive(false);
}

void BuyOnTriggerEnter::OnTriggerEnter(Collider& other) {
    // The shop charges for an owned item again, so ownership is checked at each entry.
    if (IsPlayer(other) && !_itemToBuy->IsBought()) _shop->Buy(_itemToBuyId);
}

}  // namespace Cragspire
