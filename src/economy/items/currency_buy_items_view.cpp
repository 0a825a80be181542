/*
 * Turns grants of currency packs into wallet credit, and reports what a pack holds. `Construct`
 * loads the packs and subscribes to their items. Crediting and reporting both rely on
 * `FirstEntryOf`, so the count shown is the count credited.
 */
#include "economy/items/currency_buy_items_view.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Cragspire {

void ItemCurrency::Describe(Fields& fields) {
    fields.Required("Item", Item);
    fields("LocalCurrency", LocalCurrency);
    fields.Required("Count", Count);
}

void CurrencyBuyItemsView::Describe(Fields& fields) {
    fields.Required("_folder", _folder);
}

void CurrencyBuyItemsView::Construct(IWallet& wallet) {
    _wallet = &wallet;
    _itemCurrencies = GetContent().LoadFolder<ItemCurrency>(_folder);
    // The subscriptions last only as long as this component, so it must outlive the scene for
    // grants in later scenes to be credited.
    Object().KeepAcrossScenes();
    for (const ItemCurrency* pack : _itemCurrencies) {
        // Only the first entry for an item subscribes. If two entries give one item 100 and 500
        // coins, a grant credits 100, not 600.
        if (FirstEntryOf(*pack->Item) != pack) continue;
        pack->Item->OnBuy.Subscribe(this, [this, pack](Items::ShopItem&, bool) { Credit(*pack); });
    }
}

const ItemCurrency* CurrencyBuyItemsView::FirstEntryOf(const Items::ShopItem& item) const {
    const auto entry = std::ranges::find_if(
        _itemCurrencies, [&](const ItemCurrency* pack) { return pack->Item->LocalId() == item.LocalId(); });
    return entry != _itemCurrencies.end() ? *entry : nullptr;
}

Shop::PackContents CurrencyBuyItemsView::TypePrice(const Items::ShopItem& item) const {
    const ItemCurrency* pack = FirstEntryOf(item);
    return pack ? Shop::PackContents{pack->LocalCurrency, pack->Count} : Shop::PackContents();
}

/// Ladder money is only ever earned by climbing.
void CurrencyBuyItemsView::Credit(const ItemCurrency& pack) {
    if (pack.LocalCurrency == Shop::LocalCurrencyType::Coins)
        _wallet->TryChangeCurrencyInt(CurrencyType::Coins, pack.Count);
    if (pack.LocalCurrency == Shop::LocalCurrencyType::Gems)
        _wallet->TryChangeCurrencyInt(CurrencyType::Gems, pack.Count);
}

}  // namespace Cragspire
