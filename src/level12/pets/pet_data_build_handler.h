/*
 * Declares the build step that passes the pet tables of a required PetDataHolder to the level's
 * data holder.
 */
#pragma once

#include "level12/data/level12_data_holder.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {

/// The pet tables.
class PetDataBuildHandler final : public ILevel12DataBuildHandler {
public:
    void Describe(Fields& fields) override;
    void Init(Level12DataHolder& holder) override;

private:
    Ref<PetDataHolder> _petDataHolder;
};

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
