/*
 * Turns purchases of shop items into analytics events. The base class subscribes to an item's
 * OnBuy and passes new purchases to the virtual OnBought, where each sender picks the event name
 * and networks. The senders differ in what they watch: one item, the whole catalogue, or the
 * outfits of a page. Describe has to run before the first purchase, since OnBought uses the logger
 * and the save that it injects.
 */
#include "services/analytics/purchase_senders.h"

#include "economy/items/shop_items_container.h"
#include "economy/outfit_shop/outfit_page_controller.h"
#include "engine/content/fields.h"

namespace Cragspire::Analytics {

using Items::ShopItem;
using Items::ShopItemsContainer;

// Overrides call this as well; without it the logger and the save stay null.
void PurchaseSender::Describe(Fields& fields) {
    fields.Inject(_analyticsLogger);
    fields.Inject(_saveLoad);
}

// The handler captures this sender, so `owner` must not outlive it: callers pass the sender itself
// or its enabled period.
void PurchaseSender::Watch(ShopItem& item, LifeToken owner) {
    item.OnBuy.Subscribe(owner, [this](ShopItem& bought, bool isRestore) {
        if (!isRestore) OnBought(bought);
    });
}

void PurchaseSender::WatchCatalogue() {
    const auto* catalogue = World::Current().Find<ShopItemsContainer>();
    if (!catalogue) throw std::logic_error("There is no item catalogue");
    for (ShopItem* item : catalogue->Items()) Watch(*item, this);
}

void OnBuyAnalyticsLevelInfoSender::Describe(Fields& fields) {
    PurchaseSender::Describe(fields);
    fields.Required("_item", _item);
}

// Only `_item` is watched, so the argument adds nothing. In scene "Cave" with savePoint 4 the
// event is "donate_got_superjump_Cave_point4".
void OnBuyAnalyticsLevelInfoSender::OnBought(const ShopItem& /*item*/) {
    _analyticsLogger->Log(
        fmt::format("donate_got_superjump_{}_point{}", World::Current().SceneName(), _saveLoad->Load<int>("savePoint")),
        Networks::AppStats);
}

void OnBuyAnalyticsSender::ItemKey::Describe(Fields& fields) {
    fields.Required("Item", Item);
    fields.Required("AnalyticsKey", AnalyticsKey);
    fields("Networks", Networks);
}

void OnBuyAnalyticsSender::Describe(Fields& fields) {
    PurchaseSender::Describe(fields);
    fields("_itemKeys", _itemKeys);
}

void OnBuyAnalyticsSender::OnBought(const ShopItem& item) {
    // Items match by address, not by id. With entries A, B, A, buying A sends the first one's key
    // alone; an item without an entry sends nothing.
    const auto entry = std::ranges::find_if(_itemKeys, [&](const ItemKey& key) { return key.Item == &item; });
    if (entry != _itemKeys.end()) _analyticsLogger->Log(entry->AnalyticsKey, entry->Networks);
}

void OnBuyLocalAnalyticsSender::Describe(Fields& fields) {
    PurchaseSender::Describe(fields);
    fields.Required("_itemId", _itemId);
    fields.Required("_keyToSend", _keyToSend);
    fields("_useOnEnable", _useOnEnable);
    fields("_networks", _networks);
}

void OnBuyLocalAnalyticsSender::OnCreate() {
    // This and OnEnable test the flag in opposite ways, so just one of them subscribes and a
    // purchase is not reported twice.
    if (!_useOnEnable) Watch(ShopItemsContainer::RequireShopItem(_itemId), this);
}

void OnBuyLocalAnalyticsSender::OnEnable() {
    if (_useOnEnable) Watch(ShopItemsContainer::RequireShopItem(_itemId), WhileEnabled());
}

}  // namespace Cragspire::Analytics

namespace Cragspire {

void OnBuyBonusAnalyticsSender::ItemKey::Describe(Fields& fields) {
    fields.Required("Item", Item);
    fields.Required("TrialItem", TrialItem);
    fields.Required("AnalyticsKey", AnalyticsKey);
    fields.Required("TrialAnalyticsKey", TrialAnalyticsKey);
    fields.Required("KeyToGet", KeyToGet);
}

void OnBuyBonusAnalyticsSender::Describe(Fields& fields) {
    PurchaseSender::Describe(fields);
    fields("_itemKeys", _itemKeys);
}

void OnBuyBonusAnalyticsSender::OnBought(const Items::ShopItem& item) {
    for (const ItemKey& entry : _itemKeys) {
        if (entry.Item == &item) return Send(entry.AnalyticsKey, entry.KeyToGet);
    }
    // Runs only after no entry had the item as its full version, so an item listed both ways is
    // reported as the full one.
    for (const ItemKey& entry : _itemKeys) {
        if (entry.TrialItem == &item) return Send(entry.TrialAnalyticsKey, entry.KeyToGet);
    }
}

void OnBuyBonusAnalyticsSender::Send(const std::string& pattern, const std::string& keyToGet) const {
    // The pattern comes from data, hence fmt::runtime: a malformed one throws on purchase, not at
    // compile time. With "got_{0}_{1}" and key "wings", saved "wingsLevel" = "Cave" and "wings" =
    // 3 give "got_Cave_3".
    const std::string name = fmt::format(fmt::runtime(pattern), _saveLoad->Load<std::string>(keyToGet + "Level"),
                                         _saveLoad->Load<int>(keyToGet));
    _analyticsLogger->Log(name, Analytics::Networks::AppStats);
}

}  // namespace Cragspire

namespace Cragspire::UI {

void OutfitBoughtLog::Describe(Fields& fields) {
    PurchaseSender::Describe(fields);
    fields.Required("_pageController", _pageController);
}

void OutfitBoughtLog::OnEnable() {
    for (const Items::OutfitInfo* outfit : _pageController->Outfits()) {
        // Outfits without a shop item are passed over.
        if (Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(outfit->AssociatedItemId()))
            Watch(*item, WhileEnabled());
    }
}

}  // namespace Cragspire::UI
