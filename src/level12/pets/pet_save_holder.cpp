/*
 * Owns the list of pets, loads it once in Init and writes it whole after changes. The static
 * methods work on the one active instance held in the shared State, and do nothing or return a
 * fixed value without it. Methods that alter the worn set first change the list or flag, then
 * raise EquipChanged, then write, so subscribers that query the store see the new set. The list
 * holds no null, because loading creates each pet and AddPet rejects null; the loops rely on that.
 */
#include "level12/pets/pet_save_holder.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "level12/pets/pet_tables.h"
#include "level12/pets/reward_multiplier_holder.h"

namespace Cragspire::Levels::Level_12::Pet::Shop {
namespace {

struct State {
    PetSaveHolder* instance = nullptr;
    Event<> equipChanged;
};

}  // namespace

Event<>& PetSaveHolder::EquipChanged() {
    return Shared<State>().equipChanged;
}

PetSaveHolder* PetSaveHolder::Active() {
    return Shared<State>().instance;
}

void PetSaveHolder::Describe(Fields& fields) {
    fields("_maxEquip", _maxEquip);
    fields("_maxCount", _maxCount);
    fields("Order", _order);
    fields.Inject(_saveLoad);
}

Task<> PetSaveHolder::Init() {
    auto& state = Shared<State>();
    // The first store to get here becomes the active one; a later one returns with an empty list
    // and never registers.
    if (state.instance) co_return;
    state.instance = this;
    // Subscribes to EquipChanged while the list is still empty, so the raise after loading is what
    // tells it about the worn pets.
    _rewardMultiplierHolder = std::make_unique<RewardMultiplier::RewardMultiplierHolder>();
    Json stored;
    _saveData = _saveLoad->TryLoad(INVENTORY_SAVE_KEY, stored) ? PetsFromJson(stored) : PetList{};
    EquipChanged().Raise();
}

void PetSaveHolder::OnDestroy() {
    // Only the store that loaded the list may write it: one that never started would store an empty inventory.
    if (Active() != this) return;
    Write();
    auto& state = Shared<State>();
    // Drops the multiplier holder's subscription as well, before that holder is destroyed below.
    state.equipChanged.Clear();
    state.instance = nullptr;
    _rewardMultiplierHolder.reset();
}

void PetSaveHolder::Write() const {
    _saveLoad->Save(INVENTORY_SAVE_KEY, ToJson(_saveData));
}

// Looks for this very object, not for an equal kind. A null is never found, which lets RemovePet
// and TryTakeOff skip a null check.
bool PetSaveHolder::Owns(const PetRef& pet) const {
    return std::find(_saveData.begin(), _saveData.end(), pet) != _saveData.end();
}

int PetSaveHolder::EquippedCount() const {
    return static_cast<int>(
        std::count_if(_saveData.begin(), _saveData.end(), [](const PetRef& pet) { return pet->IsEquip; }));
}

int PetSaveHolder::MaxEquip() {
    return Active() ? Active()->_maxEquip : -1;
}

int PetSaveHolder::MaxCount() {
    return Active() ? Active()->_maxCount : -1;
}

int PetSaveHolder::Count() {
    return Active() ? static_cast<int>(Active()->_saveData.size()) : -1;
}

// False without a store; with a limit of 30, true at 29 pets and false at 30.
bool PetSaveHolder::CanAddPet() {
    return Active() && Count() < MaxCount();
}

void PetSaveHolder::AddPet(const PetRef& data) {
    PetSaveHolder* store = Active();
    if (!store || !data) return;
    // A pet whose id has no row keeps the multiplier it came with.
    if (const auto* row = RewardMultiplier::FindMultipliers(data->ID)) data->Multiplier = row->For(data->IsMerged);
    store->_saveData.push_back(data);
    store->Write();
}

void PetSaveHolder::RemovePet(const PetRef& pet) {
    PetSaveHolder* store = Active();
    if (!store || !store->Owns(pet)) return;
    std::erase(store->_saveData, pet);
    // The flag is still readable because the caller's pointer keeps the pet alive after the erase.
    if (pet->IsEquip) EquipChanged().Raise();
    store->Write();
}

void PetSaveHolder::RemovePets(const PetSaveData& kind, int maxCount) {
    PetSaveHolder* store = Active();
    if (!store) return;
    // Copied first: `kind` may be one of the pets that go.
    const PetSaveData copy = kind;  // NOLINT(performance-unnecessary-copy-initialization)
    PetList& pets = store->_saveData;
    bool wasEquipped = false;
    int removed = 0;
    // The counters are captured by reference, so they hold even if the algorithm copies the
    // predicate. With three matching pets and maxCount 2, the first two go and the third stays;
    // zero or less removes none.
    std::erase_if(pets, [&](const PetRef& pet) {
        if (removed >= maxCount || !pet->EqualsData(copy)) return false;
        ++removed;
        wasEquipped |= pet->IsEquip;
        return true;
    });
    if (wasEquipped) EquipChanged().Raise();
    store->Write();
}

PetList PetSaveHolder::GetAllPetKeySorted() {
    PetList equipped;
    PetList others;
    // Worn pets with 2 and 5 and an unworn one with 9 come out as 5, 2, 9.
    for (const PetRef& pet : GetAllPetKey()) (pet->IsEquip ? equipped : others).push_back(pet);
    PetList sorted = SortedByMultiplier(std::move(equipped));
    const PetList rest = SortedByMultiplier(std::move(others));
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    return sorted;
}

// The list is a copy, so it may be walked while the store changes, but the pets are shared:
// editing one edits the stored pet.
PetList PetSaveHolder::GetAllPetKey() {
    return Active() ? Active()->_saveData : PetList{};
}

PetRef PetSaveHolder::GetPetData(const PetSaveData& kind) {
    for (const PetRef& pet : GetAllPetKey()) {
        if (pet->EqualsData(kind)) return pet;
    }
    return nullptr;
}

int PetSaveHolder::GetCount(const PetSaveData& kind) {
    const PetList pets = GetAllPetKey();
    return static_cast<int>(
        std::count_if(pets.begin(), pets.end(), [&](const PetRef& pet) { return pet->EqualsData(kind); }));
}

std::optional<PetList> PetSaveHolder::GetEquip() {
    PetSaveHolder* store = Active();
    if (!store || store->_saveData.empty()) return std::nullopt;
    PetList equipped;
    for (const PetRef& pet : store->_saveData) {
        if (pet->IsEquip) equipped.push_back(pet);
    }
    // Empty, as opposed to nullopt, when pets are owned but none is worn.
    return equipped;
}

bool PetSaveHolder::TryPutOn(const PetRef& key) {
    PetSaveHolder* store = Active();
    // With a limit of 3 and three pets worn, a fourth is refused; a refusal raises and writes
    // nothing.
    if (!store || !key || store->_saveData.empty() || store->EquippedCount() >= store->_maxEquip) return false;
    key->IsEquip = true;
    EquipChanged().Raise();
    store->Write();
    return true;
}

bool PetSaveHolder::TryTakeOff(const PetRef& key) {
    PetSaveHolder* store = Active();
    if (!store || !store->Owns(key)) return false;
    key->IsEquip = false;
    EquipChanged().Raise();
    store->Write();
    return true;
}

void PetSaveHolder::TakeOffAll() {
    PetSaveHolder* store = Active();
    if (!store) return;
    bool changed = false;
    // The exchange clears the flag and returns the old one, so `changed` ends true if at least one
    // pet was worn. If none was, there is neither an event nor a write.
    for (const PetRef& pet : store->_saveData) changed |= std::exchange(pet->IsEquip, false);
    if (!changed) return;
    EquipChanged().Raise();
    store->Write();
}

void PetSaveHolder::SendEquipChanged() {
    EquipChanged().Raise();
}

void PetSaveHolder::Save() {
    if (PetSaveHolder* store = Active()) store->Write();
}

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
