#pragma once

#include "core/game.h"

namespace Cragspire::Items {

/// Reacts to one shop item, named by `_shopItemId`, until disabled. A subclass that learns the item later sets the id
/// itself and follows it from then on, in place of any earlier one.
class ShopItemFollower : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _following.Reset(); }

protected:
    /// Lets go of the item followed so far; what is subscribed with the token lasts until the next call or the
    /// disabling.
    LifeToken FollowAnew();

    std::string _shopItemId;

private:
    Lifetime _following;
};

}  // namespace Cragspire::Items
