#pragma once

#include <map>
#include <memory>

#include "core/contracts/level_order.h"
#include "level12/pets/pet_tables.h"

namespace Cragspire::Levels::Level_12::Wings {
class WingsDataHolder;
}

namespace Cragspire::Levels::Level_12 {

/// The ladder level's look-up data: the two heights that frame the climb, and the wing and pet tables. The first holder
/// built in a run stays the one that everybody reads, for the rest of the run.
class Level12DataHolder {
public:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    float m_GroundHeight = 0;
    float m_EndHeight = 0;
    std::shared_ptr<Table<Pet::RewardMultiplier::MultiplierData>> m_MultiplierData;
    std::shared_ptr<Table<Pet::RewardMultiplier::PetData>> m_PetData;
    std::shared_ptr<std::map<Pet::RewardMultiplier::PetRare, Pet::RewardMultiplier::RareData>> m_RareData;
    std::shared_ptr<Table<float>> m_ClimbSpeedData;
    std::shared_ptr<Table<std::string>> m_LocalizeData;

    /// Makes `holder` the instance, unless there is one; the world keeps it.
    static void Register(std::shared_ptr<Level12DataHolder> holder);
    static Level12DataHolder* Instance();

    // Each answers 0 or null while no holder is registered. A table may also be null while a holder is.
    static float GroundHeight();
    static float EndHeight();
    static const Table<Pet::RewardMultiplier::MultiplierData>* MultiplierData();
    static const Table<Pet::RewardMultiplier::PetData>* PetData();
    static const std::map<Pet::RewardMultiplier::PetRare, Pet::RewardMultiplier::RareData>* RareData();
    static const Table<float>* ClimbSpeedData();
    static const Table<std::string>* WingsLocalizeData();
};

/// One step of building the holder.
class ILevel12DataBuildHandler : public Described {
public:
    virtual void Init(Level12DataHolder& holder) = 0;
};

/// Where the climb is measured from, and where the bar ends.
class HeightDataBuildHandler final : public ILevel12DataBuildHandler {
public:
    void Describe(Fields& fields) override;
    void Init(Level12DataHolder& holder) override;

private:
    Ref<SceneObject> _groundPoint;
    Ref<SceneObject> _endPoint;
};

/// The wing tables.
class ClimbDataBuildHandler final : public ILevel12DataBuildHandler {
public:
    void Describe(Fields& fields) override;
    void Init(Level12DataHolder& holder) override;

private:
    Ref<Wings::WingsDataHolder> _wingsDataHolder;
};

/// Builds the holder at the level's start, and with `_useOnCreate` already when it is created.
class Level12DataBuilder final : public Component, public ILevelOrder {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    int Order() const override { return _order; }
    Task<> Init() override;

private:
    void Build();

    bool _useOnCreate = false;
    std::vector<std::unique_ptr<ILevel12DataBuildHandler>> _dataHandler;
    std::shared_ptr<Level12DataHolder> _dataHolder;
    int _order = 0;
};

}  // namespace Cragspire::Levels::Level_12
