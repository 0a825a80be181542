#pragma once

#include "level12/pets/pet_save_data.h"

namespace Cragspire {
class BotOutfit;
}

namespace Cragspire::Character {
class CharacterOutfit;
}

namespace Cragspire::Items {
class OutfitInfo;
}

namespace Cragspire::Levels::Level_12::Pet {

/// Spawns one follower for each worn pet at one of up to three anchors on the climber, and spawns them anew whenever
/// what is worn changes.
class PetHolder : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

    Character::CharacterOutfit& CharacterOutfit() const { return *_characterOutfit; }
    void OnEquipChanged();

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    /// The pets to show; none for null or empty.
    virtual std::optional<PetList> GetEquip() = 0;

private:
    SceneObject* AnchorFor(size_t index, size_t count) const;
    void DestroySpawned();
    Task<> Spawn(Template asset, Ref<SceneObject> anchor);

    std::vector<Ref<SceneObject>> _spawnedPets;
    Ref<SceneObject> _oneCountParent;
    std::vector<Ref<SceneObject>> _twoCountParents;
    std::vector<Ref<SceneObject>> _threeCountParents;
    Ref<Character::CharacterOutfit> _characterOutfit;
    Lifetime _source;  ///< The spawns of the latest respawn.
};

/// The player's: the worn pets of the inventory.
class PlayerPetHolder final : public PetHolder {
protected:
    void Subscribe() override;
    void Unsubscribe() override { _disposable.Reset(); }
    std::optional<PetList> GetEquip() override;

private:
    Lifetime _disposable;
};

/// A bot's: random pets of the catalogue, picked anew at each dressing, if the bot carries pets at all.
class BotPetHolder final : public PetHolder {
public:
    void Describe(Fields& fields) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override { _dressing.Reset(); }
    std::optional<PetList> GetEquip() override;

private:
    Ref<BotOutfit> _botOutfit;
    float _chanceObserveDress = 0;  ///< Percent, once per enabling.
    float _chanceEquip = 0;         ///< Percent, for each pet.
    std::vector<std::string> _ignoreID;
    std::optional<PetList> _data;
    Lifetime _dressing;
};

}  // namespace Cragspire::Levels::Level_12::Pet
