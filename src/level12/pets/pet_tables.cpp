/*
 * Reads the authored pet and rarity rows, checks them for duplicates and turns them into maps
 * keyed by item id or rarity. The free functions at the end look rows up in the maps held by
 * Level12DataHolder, not in the asset. A failed lookup gives null, except in GetRareData, which
 * returns an empty row by value.
 */
#include "level12/pets/pet_tables.h"

#include <set>

#include "economy/items/shop_item.h"
#include "engine/content/fields.h"
#include "engine/content/node.h"
#include "level12/data/level12_data_holder.h"
#include "level12/pets/pet_save_data.h"

namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier {

void MultiplierData::Describe(Fields& fields) {
    fields("DefaultMultiplier", DefaultMultiplier);
    fields("MergedMultiplier", MergedMultiplier);
}

void PetDataHolder::PetDataEditor::Describe(Fields& fields) {
    fields("CustomTitle", CustomTitle);
    fields.Required("Item", Item);
    fields.Required("NameLocalizeKey", NameLocalizeKey);
    fields("Rare", Rare);
    fields("MultiplierData", MultiplierData);
}

// A custom title wins; without one the item's id serves, and with neither the result is an empty
// string.
std::string PetDataHolder::PetDataEditor::Title() const {
    return CustomTitle.empty() && Item ? Item->LocalId() : CustomTitle;
}

void PetDataHolder::RareDataEditor::Describe(Fields& fields) {
    fields.Required("Rare", Rare);
    fields("Color", Color);
    fields.Required("LocalizeKey", LocalizeKey);
}

void PetDataHolder::Describe(Fields& fields) {
    fields("_data", _data);
    fields("_rareData", _rareData);
}

// Duplicates have to fail here because the getters below fill their maps with emplace, which would
// silently keep the first row and drop the second. The item is dereferenced unchecked since its
// field is Required.
void PetDataHolder::OnLoaded() {
    std::set<std::string, std::less<>> items;
    for (const PetDataEditor& row : _data) {
        if (!items.insert(row.Item->LocalId()).second)
            throw ContentError(fmt::format("the pet \"{}\" has two rows", row.Item->LocalId()));
    }
    std::set<PetRare> rarities;
    for (const RareDataEditor& row : _rareData) {
        if (!rarities.insert(row.Rare).second)
            throw ContentError(fmt::format("the rarity {} has two rows", EnumName(row.Rare)));
    }
}

std::map<std::string, MultiplierData, std::less<>> PetDataHolder::GetMultiplierData() const {
    std::map<std::string, MultiplierData, std::less<>> table;
    for (const PetDataEditor& row : _data) table.emplace(row.Item->LocalId(), row.MultiplierData);
    return table;
}

// Uses the same item id as key as the multiplier table, so one pet ID finds its row in both.
std::map<std::string, PetData, std::less<>> PetDataHolder::GetPetData() const {
    std::map<std::string, PetData, std::less<>> table;
    for (const PetDataEditor& row : _data)
        table.emplace(row.Item->LocalId(), PetData{row.Item, row.NameLocalizeKey, row.Rare});
    return table;
}

std::map<PetRare, RareData> PetDataHolder::GetRareData() const {
    std::map<PetRare, RareData> table;
    for (const RareDataEditor& row : _rareData) table.emplace(row.Rare, RareData{row.Color, row.LocalizeKey});
    return table;
}

namespace {

// Covers both a missing table and a missing row with null. The result points into the table, so it
// must not be kept beyond the table's life. String tables compare with std::less<>, so a
// string_view key is looked up without building a string.
template <class Table, class Key>
const typename Table::mapped_type* Row(const Table* table, const Key& key) {
    if (!table) return nullptr;
    const auto row = table->find(key);
    return row == table->end() ? nullptr : &row->second;
}

}  // namespace

RareData GetRareData(const PetSaveData& data, PetRare unMergedRare) {
    // A merged pet ignores its kind's rarity: an Epic kind looks up Improved once merged and Epic
    // before that.
    const RareData* row = FindRarity(data.IsMerged ? PetRare::Improved : unMergedRare);
    // The fallback has a fully transparent colour and an empty text key.
    return row ? *row : RareData{};
}

const MultiplierData* FindMultipliers(std::string_view id) {
    return Row(Level12DataHolder::MultiplierData(), id);
}

const PetData* FindPet(std::string_view id) {
    return Row(Level12DataHolder::PetData(), id);
}

const RareData* FindRarity(PetRare rare) {
    return Row(Level12DataHolder::RareData(), rare);
}

// Takes two lookups, id to kind and kind to rarity; null if either fails.
const RareData* KindRarity(std::string_view id) {
    const PetData* kind = FindPet(id);
    return kind ? FindRarity(kind->Rare) : nullptr;
}

}  // namespace Cragspire::Levels::Level_12::Pet::RewardMultiplier
