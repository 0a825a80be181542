/*
 * Helpers for a level's manager: they look up and grant the win item, preload windows and end the
 * transition's cover.
 */
#include "levels/start/manager_steps.h"

#include "core/transitions/transition_manager.h"
#include "economy/items/shop_item.h"
#include "economy/items/shop_items_container.h"

namespace Cragspire::Levels {

Items::ShopItem* FindWinItem(const std::string& id) {
    if (id.empty()) return nullptr;
    Items::ShopItem* item = Items::ShopItemsContainer::GetShopItem(id);
    if (!item) Log::Error("The win item \"{}\" is not in the catalogue", id);
    return item;
}

void GrantWinItem(Items::ShopItem* item) {
    // Null covers both the empty id and the unknown one from `FindWinItem`, so either is logged
    // here when the level tries to grant it.
    if (!item) return Log::Error("The level {} has no win item to grant", World::Current().SceneName());
    item->Buy(false);
}

Task<> PreloadTogether(IWindowRequest& windows, LifeToken owner, std::vector<std::string> ids) {
    std::vector<TaskHandle> loads;
    loads.reserve(ids.size());
    // All the loads are started before the first is awaited; awaiting inside this loop would run
    // them one after another.
    for (std::string& id : ids) loads.push_back(windows.Preload(owner, {std::move(id)}));
    for (const TaskHandle& load : loads) co_await load;
}

Task<> LiftTransition() {
    co_await Delay(0.5F);
    const auto transitions = SceneLoader::TransitionManager::Instance();
    // The manager may be absent, or may have no transition to finish.
    if (transitions && transitions->IsActive()) transitions->Finish();
}

}  // namespace Cragspire::Levels
