#pragma once

#include "core/contracts/level_order.h"
#include "core/contracts/save_load.h"
#include "level12/pets/pet_save_data.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {
class RewardMultiplierHolder;
}

namespace Cragspire::Levels::Level_12::Pet::Shop {

/// The player's pets in the ladder level, in the order they came, and which of them are worn. One per scene; the rest
/// of the level reaches the active one through the static interface, which answers fixed values while there is none.
class PetSaveHolder final : public Component, public ILevelOrder {
public:
    static constexpr std::string_view INVENTORY_SAVE_KEY = "INVENTORY_SAVE_KEY";

    /// The set of worn pets changed. Subscribers are dropped when the active store goes.
    static Event<>& EquipChanged();

    static int MaxEquip();
    static int MaxCount();
    static int Count();
    static bool CanAddPet();
    /// Records the pet's multiplier from the table, appends it and writes the list. It checks no capacity.
    static void AddPet(const PetRef& data);
    static void RemovePet(const PetRef& pet);
    /// The oldest `maxCount` copies of `template`'s kind, worn ones too.
    static void RemovePets(const PetSaveData& kind, int maxCount);
    /// Worn pets first; each group by multiplier, highest first, ties in the order they came.
    static PetList GetAllPetKeySorted();
    static PetList GetAllPetKey();
    /// The oldest copy of that kind, or null.
    static PetRef GetPetData(const PetSaveData& kind);
    static int GetCount(const PetSaveData& kind);
    /// Null for an empty inventory, and while there is no store.
    static std::optional<PetList> GetEquip();
    static bool TryPutOn(const PetRef& key);
    static bool TryTakeOff(const PetRef& key);
    static void TakeOffAll();
    static void SendEquipChanged();
    static void Save();

    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad) { _saveLoad = &saveLoad; }
    int Order() const override { return _order; }
    Task<> Init() override;
    void OnDestroy() override;

private:
    static PetSaveHolder* Active();
    void Write() const;
    bool Owns(const PetRef& pet) const;
    int EquippedCount() const;

    int _maxEquip = 3;
    int _maxCount = 30;
    Save::ISaveLoad* _saveLoad = nullptr;
    PetList _saveData;
    std::unique_ptr<RewardMultiplier::RewardMultiplierHolder> _rewardMultiplierHolder;
    int _order = 0;
};

}  // namespace Cragspire::Levels::Level_12::Pet::Shop
