/*
 * Each component subscribes to a shop item's grant when it is enabled and answers with a sound,
 * the reward window, or a request to open or close some other window. The subscriptions hang on
 * lifetimes that end with disabling, so enabling again does not stack handlers.
 */
#include "economy/item_views/on_buy_reactions.h"

#include "core/settings/sound_holder.h"
#include "economy/items/shop_items_container.h"
#include "engine/content/fields.h"

namespace Cragspire::UI {

void OnBuySoundPlayerBase::Describe(Fields& fields) {
    ShopItemFollower::Describe(fields);
    fields("_buyClip", _buyClip);
}

void OnBuySoundPlayerBase::Init() {
    // Taken before the lookup, so an id that is not in the catalogue still ends the earlier
    // subscription.
    const LifeToken following = FollowAnew();
    if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(_shopItemId))
        item->WhenBought(following, [this] { Settings::SoundHolder::PlayOneShot(_buyClip); });
}

void OnBuyRewardRequest::Describe(Fields& fields) {
    fields.Required("_shopItemId", _shopItemId);
    fields.Inject(_rewardWindow);
}

void OnBuyRewardRequest::OnEnable() {
    Items::ShopItemsContainer::RequireShopItem(_shopItemId).WhenBought(WhileEnabled(), [this] {
        _rewardWindow->Show(_shopItemId);
    });
}

void OpenCloseWindowOnBuy::Describe(Fields& fields) {
    fields.Required("_shopItemId", _shopItemId);
    fields.Required("_windowId", _windowId);
    fields("_openClose", _openClose);
    fields("_windowType", _windowType);
    fields.Inject(_windowRequest);
}

void OpenCloseWindowOnBuy::OnEnable() {
    Items::ShopItem& item = Items::ShopItemsContainer::RequireShopItem(_shopItemId);
    // A grant does not mark a consumable as owned, so for one this component stays and reacts to
    // each grant.
    if (item.IsBought()) return Destroy();
    item.WhenBought(WhileEnabled(), [this] { OnBuy(); });
}

void OpenCloseWindowOnBuy::OnBuy() const {
    if (_openClose) {
        _windowRequest->CloseWindow(_windowId, _windowType);
    } else {
        _windowRequest->OpenWindow(_windowId, _windowType);
    }
}

}  // namespace Cragspire::UI
