#pragma once

#include "core/contracts/level_order.h"
#include "core/contracts/save_load.h"

namespace Cragspire {
class IWallet;
}

namespace Cragspire::Character {
class CharacterOutfit;
class SkinItemSpawner;
}  // namespace Cragspire::Character

namespace Cragspire::Levels::Level_12 {

/// The level's reset: when its progress key holds 0, the ladder money, the pets and the bought wings go.
class Level12SaveHandler final : public Component, public ILevelOrder {
public:
    static constexpr std::string_view ProgressKey = "lvl12Progress";
    static constexpr std::string_view EmptyWings = "Wings_Empty";

    void Describe(Fields& fields) override;
    int Order() const override { return _order; }
    Task<> Init() override;

private:
    void ResetWings();

    Ref<Character::SkinItemSpawner> _skinItemSpawner;
    Save::ISaveLoad* _saveLoad = nullptr;
    Ref<Character::CharacterOutfit> _characterOutfit;
    IWallet* _wallet = nullptr;
    int _order = 0;
};

}  // namespace Cragspire::Levels::Level_12
