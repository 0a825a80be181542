/*
 * Turns a climber's list of worn pets into follower objects in the scene. The base class does the
 * rebuilding: it ends waiting spawns, destroys the old followers, asks GetEquip for the list and
 * starts one delayed spawn per pet. The subclasses decide what triggers a rebuild and where the
 * list comes from: saved pets for the player, random picks for a bot.
 */
#include "level12/pets/followers/pet_holder.h"

#include <algorithm>

#include "bots/looks/bot_outfit.h"
#include "bots/utils/chance.h"
#include "economy/outfits/character_outfit.h"
#include "engine/content/fields.h"
#include "level12/pets/followers/pet_follow.h"
#include "level12/pets/inventory/inventory_data_holder.h"
#include "level12/pets/pet_save_holder.h"

namespace Cragspire::Levels::Level_12::Pet {

void PetHolder::Describe(Fields& fields) {
    fields.Required("_oneCountParent", _oneCountParent);
    fields("_twoCountParents", _twoCountParents);
    fields("_threeCountParents", _threeCountParents);
    fields.Inject(_characterOutfit);
}

void PetHolder::OnDestroy() {
    // Waiting spawns end first; one that finished after the clean-up would leave a follower that
    // nothing here destroys.
    _source.Reset();
    // Followers live outside the climber, and go with it.
    DestroySpawned();
}

void PetHolder::DestroySpawned() {
    // The list is emptied before the first Destroy, so it holds no reference to a follower that is
    // being destroyed.
    for (const Ref<SceneObject>& pet : std::exchange(_spawnedPets, {})) {
        if (pet) pet->Destroy();
    }
}

// The total count chooses the set of anchors and the index the place within it: pet 1 of 2 gets
// the second entry of _twoCountParents. A count above three, or a list that is too short, gives
// null.
SceneObject* PetHolder::AnchorFor(size_t index, size_t count) const {
    const auto from = [index](const std::vector<Ref<SceneObject>>& anchors) {
        return index < anchors.size() ? anchors[index].Get() : nullptr;
    };
    switch (count) {
        case 1: return _oneCountParent.Get();
        case 2: return from(_twoCountParents);
        case 3: return from(_threeCountParents);
        default: return nullptr;
    }
}

void PetHolder::OnEquipChanged() {
    // This must come before DestroySpawned: a spawn still waiting from the last rebuild would
    // otherwise add its pet beside the new ones.
    _source.Reset();
    DestroySpawned();
    const std::optional<PetList> pets = GetEquip();
    if (!pets || pets->empty()) return;
    const auto& byItem = _characterOutfit->ItemKeyInfoValueDictionary();
    for (size_t i = 0; i < pets->size(); ++i) {
        const std::string& id = (*pets)[i]->ID;
        const auto outfit = byItem.find(id);
        if (outfit == byItem.end()) {
            Log::Warning("Outfit {} not found", id);
            continue;
        }
        // The place depends on the full list, not on what was spawned. If the first of three pets
        // has no outfit, the other two still take the second and third anchors.
        SceneObject* anchor = AnchorFor(i, pets->size());
        if (!anchor) {
            Log::Warning("Parent not found");
            continue;
        }
        Start(Spawn(outfit->second->Asset(), *anchor), _source);
    }
}

// Both arguments are taken by value because the coroutine outlives the loop that starts it; the
// anchor is tested again after the wait.
Task<> PetHolder::Spawn(Template asset, Ref<SceneObject> anchor) {
    if (!asset) co_return;
    co_await NextFrame();  // As a load from the asset system would.
    // A cancelled respawn never gets here: its task ends at the wait, and nothing is made, placed or listed.
    SceneObject& pet = Instantiate(asset);
    // Placing the pet at its anchor at once spares it the journey from where it was made. A pet
    // without PetFollow, or whose anchor is gone, stays where it is but is still listed, so the
    // next rebuild removes it.
    if (auto* follow = pet.Find<PetFollow>(); follow && anchor) {
        follow->Init(*anchor);
        pet.SetPosition(anchor->Position());
    }
    _spawnedPets.emplace_back(pet);
}

// One action can raise both signals, as the equip-best button does. That is harmless to the
// result, since each rebuild cancels or destroys what the one before it began.
void PlayerPetHolder::Subscribe() {
    MessageModule::Message::Receive<Inventory::Messages::M_RefreshPetInventory>().Subscribe(
        _disposable, [this](const auto&) { OnEquipChanged(); });
    Shop::PetSaveHolder::EquipChanged().Subscribe(_disposable, [this] { OnEquipChanged(); });
}

std::optional<PetList> PlayerPetHolder::GetEquip() {
    return Shop::PetSaveHolder::GetEquip();
}

void BotPetHolder::Describe(Fields& fields) {
    PetHolder::Describe(fields);
    fields.Required("_botOutfit", _botOutfit);
    fields("_chanceObserveDress", _chanceObserveDress);
    fields("_chanceEquip", _chanceEquip);
    fields("_ignoreID", _ignoreID);
}

void BotPetHolder::Subscribe() {
    // A bot that loses this roll neither listens for dressing nor spawns pets during this
    // enabling.
    if (!BotSystem::Chance::Default(_chanceObserveDress)) return;
    _botOutfit->OnDress.Subscribe(_dressing, [this] { OnEquipChanged(); });
    OnEquipChanged();
}

// The candidates are gathered once, without the ignored ids, and reused by later calls; if the
// catalogue has no "Pets" slot, nothing is kept and the next call looks again. Each call then
// rolls anew in catalogue order.
std::optional<PetList> BotPetHolder::GetEquip() {
    if (!_data) {
        const auto& bySlot = CharacterOutfit().ShopKeyInfoValueDictionary();
        const auto pets = bySlot.find("Pets");
        if (pets == bySlot.end()) return std::nullopt;
        _data.emplace();
        for (const Items::OutfitInfo* outfit : pets->second) {
            const std::string& id = outfit->AssociatedItemId();
            if (std::find(_ignoreID.begin(), _ignoreID.end(), id) != _ignoreID.end()) continue;
            _data->push_back(std::make_shared<PetSaveData>(PetSaveData{.ID = id}));
        }
    }
    PetList picked;
    for (const PetRef& pet : *_data) {
        // The flag is cleared for each candidate, even once the limit is reached, so no earlier
        // pick stays marked. With a limit of 3, five candidates and a chance of 100, the first
        // three are picked and the last two end up cleared.
        pet->IsEquip = false;
        if (static_cast<int>(picked.size()) < Shop::PetSaveHolder::MaxEquip() &&
            BotSystem::Chance::Default(_chanceEquip)) {
            pet->IsEquip = true;
            picked.push_back(pet);
        }
    }
    return picked;
}

}  // namespace Cragspire::Levels::Level_12::Pet
