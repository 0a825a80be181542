#include "level12/pets/reward_multiplier_holder.h"

#include "level12/data/level12_data_holder.h"
#include "level12/pets/pet_save_holder.h"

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
    OnEquipChanged();
}

RewardMultiplierHolder::~RewardMultiplierHolder() {
    if (_isActive) Shared<State>().instance = nullptr;
}

float RewardMultiplierHolder::Compute() {
    const std::optional<PetList> equipped = Shop::PetSaveHolder::GetEquip();
    if (!equipped || equipped->empty()) return 1;
    const auto* table = Level12DataHolder::MultiplierData();
    float sum = 0;
    for (const PetRef& pet : *equipped) {
        if (!table) break;
        const auto row = table->find(pet->ID);
        if (row != table->end()) sum += pet->IsMerged ? row->second.MergedMultiplier : row->second.DefaultMultiplier;
    }
    return sum;
}

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
