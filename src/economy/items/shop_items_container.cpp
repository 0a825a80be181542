/*
 * Builds the id lookup at creation, then waits for the end of the frame and for the save store
 * before it loads the bought flags, starts the bundles and announces that it is ready. The lookup
 * lives in shared state, which lets the static functions work without an instance.
 */
#include "economy/items/shop_items_container.h"

#include "economy/items/multiply_item.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Cragspire::Items {
namespace {

struct Catalogue {
    // The transparent comparison lets `find` take a string view without building a string.
    std::map<std::string, ShopItem*, std::less<>> byId;
    bool isInitialized = false;
    Event<> onInitialized;
};

}  // namespace

ShopItem* ShopItemsContainer::GetShopItem(std::string_view id) {
    const auto& byId = Shared<Catalogue>().byId;
    const auto entry = byId.find(id);
    return entry != byId.end() ? entry->second : nullptr;
}

ShopItem& ShopItemsContainer::RequireShopItem(std::string_view id) {
    if (ShopItem* item = GetShopItem(id)) return *item;
    throw ContentError(fmt::format("there is no shop item \"{}\"", id));
}

bool ShopItemsContainer::IsInitialized() {
    return Shared<Catalogue>().isInitialized;
}

Event<>& ShopItemsContainer::OnInitialized() {
    return Shared<Catalogue>().onInitialized;
}

void ShopItemsContainer::Describe(Fields& fields) {
    fields.Required("_folder", _folder);
}

void ShopItemsContainer::OnCreate() {
    std::vector<ShopItem*> items = GetContent().LoadFolder<ShopItem>(_folder);
    // Filled aside and moved in when complete, so a duplicate id throws before the shared lookup
    // is touched.
    decltype(Catalogue::byId) byId;
    for (ShopItem* item : items) {
        const auto [entry, isNew] = byId.emplace(item->LocalId(), item);
        if (!isNew)
            throw ContentError(fmt::format("{} and {} have the same id", entry->second->AssetId(), item->AssetId()));
    }
    _items = std::move(items);
    Shared<Catalogue>().byId = std::move(byId);
}

void ShopItemsContainer::Construct(Save::ISaveLoad& saveLoad) {
    _saveLoad = &saveLoad;
    Start(LoadAtEndOfFrame());
}

/// By then everything that listens to the items has been injected.
Task<> ShopItemsContainer::LoadAtEndOfFrame() {
    co_await EndOfFrame();
    _saveLoad->WhenReady(this, [this] { LoadFlags(); });
}

void ShopItemsContainer::LoadFlags() {
    for (ShopItem* item : _items) {
        // Stays false when nothing is saved; `Load` then ignores it and takes the content default.
        bool isBought = false;
        const bool haveSave = _saveLoad->TryLoad(item->LocalId(), isBought);
        item->Load(haveSave, isBought);
    }
    // Bundles wait until every flag is loaded: they ask whether their item is owned, and a later
    // load could overwrite what they grant.
    for (const auto& child : Object().Children())
        child->ForEachInChildren<MultiplyItem>([](MultiplyItem& bundle) { bundle.Init(); }, Include::Inactive);
    // Subscribed only after loading, so that an earlier save request cannot write content defaults
    // over the stored flags.
    _saveLoad->OnWantToSave.Subscribe(this, [this] { SaveFlags(); });
    Object().KeepAcrossScenes();
    // Set before the event, so a listener that asks `IsInitialized` gets true.
    Shared<Catalogue>().isInitialized = true;
    OnInitialized().Raise();
}

void ShopItemsContainer::SaveFlags() const {
    for (const ShopItem* item : _items) {
        if (item->IsNeedToSave()) _saveLoad->Save(item->LocalId(), item->Save());
    }
}

}  // namespace Cragspire::Items
