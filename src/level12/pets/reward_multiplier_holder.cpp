/*
 * Keeps the shared reward multiplier, derived from the worn pets, behind static accessors. The
 * first instance registers itself and listens to EquipChanged; further ones stay inactive.
 */
#include "level12/pets/reward_multiplier_holder.h"

#include "level12/pets/pet_save_holder.h"
#include "level12/pets/pet_tables.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {
namespace {

struct State {
    RewardMultiplierHolder* instance = nullptr;
    float multiplier = 0;
};

}  // namespace

float RewardMultiplierHolder::Multiplier() {
    return Shared<State>().multiplier;
}

void RewardMultiplierHolder::SetMultiplier(float value) {
    Shared<State>().multiplier = value;
}

RewardMultiplierHolder::RewardMultiplierHolder() {
    auto& state = Shared<State>();
    if (state.instance) return;
    state.instance = this;
    _isActive = true;
    Shop::PetSaveHolder::EquipChanged().Subscribe(this, &RewardMultiplierHolder::OnEquipChanged);
    // Runs once by hand, as no event need follow the subscription.
    OnEquipChanged();
}

RewardMultiplierHolder::~RewardMultiplierHolder() {
    // An inactive instance must not clear the registration of the active one.
    if (_isActive) Shared<State>().instance = nullptr;
}

// Multipliers add up and do not multiply: worn pets of 2 and 3 give 5. With none worn the result
// is the neutral 1.
float RewardMultiplierHolder::Compute() {
    const std::optional<PetList> equipped = Shop::PetSaveHolder::GetEquip();
    if (!equipped || equipped->empty()) return 1;
    float sum = 0;
    for (const PetRef& pet : *equipped) {
        if (const MultiplierData* row = FindMultipliers(pet->ID)) sum += row->For(pet->IsMerged);
    }
    return sum;
}

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
