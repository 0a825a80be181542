#pragma once

#include "bots/core/bot_wings.h"

namespace Cragspire {
class BotOutfit;
}

namespace Cragspire::Character {
class CharacterOutfit;
}

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Wings {

/// Gives a bot random wings whenever it is dressed. A bot keeps the speed of the wings it last drew, even when a
/// later draw leaves it without a model.
class BotWingsSpawner final : public Component, public BotSystem::IBotWings {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnEquipChanged();

    /// The wings the bot wears; none before the first.
    const ReactiveProperty<Items::OutfitInfo*>& CurrentOutfit() const { return _currentOutfit; }
    const ReactiveProperty<std::optional<float>>& ClimbSpeed() const override { return _climbSpeed; }

private:
    Task<> SpawnItem(Template asset, Ref<SceneObject> parent);

    Ref<BotOutfit> _botOutfit;
    Ref<SceneObject> _parent;
    float _chanceObserveDress = 0;  ///< Percent.
    float _chanceEquip = 0;         ///< Percent.
    Ref<Character::CharacterOutfit> _characterOutfit;

    std::optional<std::vector<Items::OutfitInfo*>> _outfits;
    Ref<SceneObject> _spawnedWings;
    TaskHandle _source;
    ReactiveProperty<Items::OutfitInfo*> _currentOutfit{nullptr};
    ReactiveProperty<std::optional<float>> _climbSpeed;
};

}  // namespace Cragspire::Levels::Level_12::Wings
