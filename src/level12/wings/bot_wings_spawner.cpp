/*
 * Gives a bot random wings after it is dressed. One roll on enabling decides whether the bot
 * follows its dressings at all, and a second one at each dressing decides whether it gets wings
 * that time. A successful roll sets the current outfit and climb speed at once, and the model
 * follows from a coroutine.
 */
#include "level12/wings/bot_wings_spawner.h"

#include "bots/looks/bot_outfit.h"
#include "bots/utils/chance.h"
#include "engine/content/fields.h"
#include "level12/data/level12_data_holder.h"
#include "level12/wings/wing_selection_service.h"

namespace Cragspire::Levels::Level_12::Wings {

void BotWingsSpawner::Describe(Fields& fields) {
    fields.Required("_botOutfit", _botOutfit);
    fields.Required("_parent", _parent);
    fields("_chanceObserveDress", _chanceObserveDress);
    fields("_chanceEquip", _chanceEquip);
    fields.Inject(_characterOutfit);
}

void BotWingsSpawner::OnEnable() {
    if (BotSystem::Chance::Default(_chanceObserveDress))
        _botOutfit->OnDress.Subscribe(WhileEnabled(), [this] { OnEquipChanged(); });
}

void BotWingsSpawner::OnEquipChanged() {
    // The list of wings is looked up once and kept. If the slot is missing or empty, nothing is
    // stored and the next dressing looks again; this also means the random index below has a list
    // with at least one entry.
    if (!_outfits) {
        const auto& bySlot = _characterOutfit->ShopKeyInfoValueDictionary();
        const auto wings = bySlot.find(SlotKey);
        if (wings == bySlot.end() || wings->second.empty()) return;
        _outfits = wings->second;
    }
    // A spawn may still be waiting for its frame. It is cancelled before the old model is
    // destroyed, or it would add a second pair of wings.
    _source.Cancel();
    if (_spawnedWings) _spawnedWings->Destroy();
    _spawnedWings = nullptr;
    if (!BotSystem::Chance::Default(_chanceEquip)) return;
    if (!_parent) {
        Log::Warning("Parent not found");
        return;
    }
    Items::OutfitInfo* wing = (*_outfits)[Rng().Index(_outfits->size())];
    _currentOutfit.Set(wing);
    const auto* speeds = Level12DataHolder::ClimbSpeedData();
    // The empty iterator only gives both branches one type when there is no table. It must not be
    // compared with a real end, so the next line tests speeds first; a missing table or row gives
    // no speed.
    const auto row = speeds ? speeds->find(wing->AssociatedItemId()) : decltype(speeds->end()){};
    _climbSpeed.Set(speeds && row != speeds->end() ? std::optional<float>(row->second) : std::nullopt);
    _source = Start(SpawnItem(wing->Asset(), _parent));
}

Task<> BotWingsSpawner::SpawnItem(Template asset, Ref<SceneObject> parent) {
    if (!asset) co_return;
    co_await NextFrame();  // The models load a frame after the dressing.
    // The parent can go away during the frame's wait, so it is tested again here.
    if (!parent) co_return;
    _spawnedWings = Instantiate(asset, {.parent = parent.Get()});
}

}  // namespace Cragspire::Levels::Level_12::Wings
