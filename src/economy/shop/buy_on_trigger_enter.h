#pragma once

#include "economy/shop/in_game_shop.h"

namespace Cragspire {

/// Buys an item when the player walks in, unless it is owned.
class BuyOnTriggerEnter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Items::ShopItem> _itemToBuy;  ///< Tells whether the purchase was made.
    std::string _itemToBuyId;         ///< What is bought: that item, or a bundle that holds it.
    Ref<Collider> _collider;
    Shop::InGameShop* _shop = nullptr;
};

}  // namespace Cragspire
