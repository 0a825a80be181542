/*
 * Hands out a subscription token for the current item, ending whatever hung on the previous one.
 */
#include "economy/item_views/shop_item_follower.h"

#include "engine/content/fields.h"

namespace Cragspire::Items {

void ShopItemFollower::Describe(Fields& fields) {
    fields("_shopItemId", _shopItemId);
}

LifeToken ShopItemFollower::FollowAnew() {
    _following.Reset();
    return _following;
}

}  // namespace Cragspire::Items
