/*
 * Fills a Level12DataHolder with the multiplier, pet and rarity tables derived from the authored
 * PetDataHolder.
 */
#include "level12/pets/pet_data_build_handler.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {

void PetDataBuildHandler::Describe(Fields& fields) {
    fields.Required("_petDataHolder", _petDataHolder);
}

// The getters build new maps by value, so the shared tables are independent of the asset's own
// rows.
void PetDataBuildHandler::Init(Level12DataHolder& holder) {
    holder.m_MultiplierData =
        std::make_shared<Level12DataHolder::Table<MultiplierData>>(_petDataHolder->GetMultiplierData());
    holder.m_PetData = std::make_shared<Level12DataHolder::Table<PetData>>(_petDataHolder->GetPetData());
    holder.m_RareData = std::make_shared<std::map<PetRare, RareData>>(_petDataHolder->GetRareData());
}

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
