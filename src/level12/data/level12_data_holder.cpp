/*
 * Builds the level's look-up data and publishes it for static access. Level12DataBuilder creates
 * an empty holder, lets its handlers fill it in list order, and then registers it. The static
 * readers go through the registered holder, so what they return depends on a build having run
 * before them. Registration happens once, which keeps the pointers they hand out on the same
 * holder.
 */
#include "level12/data/level12_data_holder.h"

#include "engine/content/fields.h"
#include "level12/wings/wings_data_holder.h"

namespace Cragspire::Levels::Level_12 {
namespace {

/// The registered holder. It lives as long as the world: nothing releases it.
struct Registered {
    std::shared_ptr<Level12DataHolder> holder;
};

// Takes a pointer to the table member, so one function serves the tables of different types. Null
// means either no holder or a table that was not filled; callers must check before they look
// anything up.
template <class Table>
const Table* Read(std::shared_ptr<Table> Level12DataHolder::* table) {
    Level12DataHolder* holder = Level12DataHolder::Instance();
    return holder ? (holder->*table).get() : nullptr;
}

}  // namespace

void Level12DataHolder::Register(std::shared_ptr<Level12DataHolder> holder) {
    auto& registered = Shared<Registered>();
    // A later holder is dropped here, so pointers already given out by Instance stay valid.
    if (!registered.holder) registered.holder = std::move(holder);
}

Level12DataHolder* Level12DataHolder::Instance() {
    return Shared<Registered>().holder.get();
}

float Level12DataHolder::GroundHeight() {
    return Instance() ? Instance()->m_GroundHeight : 0;
}

float Level12DataHolder::EndHeight() {
    return Instance() ? Instance()->m_EndHeight : 0;
}

auto Level12DataHolder::MultiplierData() -> const Table<Pet::RewardMultiplier::MultiplierData>* {
    return Read(&Level12DataHolder::m_MultiplierData);
}

auto Level12DataHolder::PetData() -> const Table<Pet::RewardMultiplier::PetData>* {
    return Read(&Level12DataHolder::m_PetData);
}

auto Level12DataHolder::RareData() -> const std::map<Pet::RewardMultiplier::PetRare, Pet::RewardMultiplier::RareData>* {
    return Read(&Level12DataHolder::m_RareData);
}

auto Level12DataHolder::ClimbSpeedData() -> const Table<float>* {
    return Read(&Level12DataHolder::m_ClimbSpeedData);
}

auto Level12DataHolder::WingsLocalizeData() -> const Table<std::string>* {
    return Read(&Level12DataHolder::m_LocalizeData);
}

void HeightDataBuildHandler::Describe(Fields& fields) {
    fields("_groundPoint", _groundPoint);
    fields("_endPoint", _endPoint);
}

void HeightDataBuildHandler::Init(Level12DataHolder& holder) {
    // A point left unset keeps the holder's height at 0. Both heights are world positions, not
    // distances from each other.
    if (_groundPoint) holder.m_GroundHeight = _groundPoint->Position().y;
    if (_endPoint) holder.m_EndHeight = _endPoint->Position().y;
}

void ClimbDataBuildHandler::Describe(Fields& fields) {
    fields.Required("_wingsDataHolder", _wingsDataHolder);
}

void ClimbDataBuildHandler::Init(Level12DataHolder& holder) {
    // Each table becomes a map of the holder's own, shared by pointer.
    holder.m_ClimbSpeedData = std::make_shared<Level12DataHolder::Table<float>>(_wingsDataHolder->GetClimbSpeedData());
    holder.m_LocalizeData =
        std::make_shared<Level12DataHolder::Table<std::string>>(_wingsDataHolder->GetLocalizeData());
}

void Level12DataBuilder::Describe(Fields& fields) {
    fields("_useOnCreate", _useOnCreate);
    fields("_dataHandler", _dataHandler);
    fields("Order", _order);
}

void Level12DataBuilder::OnCreate() {
    if (_useOnCreate) Build();
}

Task<> Level12DataBuilder::Init() {
    Build();
    co_return;
}

void Level12DataBuilder::Build() {
    // With _useOnCreate this runs twice, in OnCreate and again in Init. The second run replaces
    // _dataHolder, but the registered pointer keeps the first holder alive.
    _dataHolder = std::make_shared<Level12DataHolder>();
    // Filling comes before registering, so the first holder is complete by the time readers can
    // reach it.
    for (const auto& handler : _dataHandler) handler->Init(*_dataHolder);
    // Only the run's first holder is read; the later ones are built from the same tables.
    Level12DataHolder::Register(_dataHolder);
}

}  // namespace Cragspire::Levels::Level_12
