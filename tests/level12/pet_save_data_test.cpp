/*
 * Checks how a pet list is read from stored JSON and written back: damaged entries, a value that
 * is no list, and one round trip. Everything works on JSON values alone, with no world or store
 * behind it.
 */
#include <gtest/gtest.h>

#include "level12/pets/pet_save_data.h"

namespace Cragspire::Levels::Level_12::Pet {
namespace {

std::vector<std::string> Ids(const PetList& pets) {
    std::vector<std::string> ids;
    for (const PetRef& pet : pets) ids.push_back(pet->ID);
    return ids;
}

TEST(PetSaveDataTest, ADamagedOrHandEditedListKeepsEveryPetThatCanBeRead) {
    const Engine::Json stored = Engine::Json::Parse(R"([
      {"ID": "pet_fox", "IsMerged": true, "IsEquip": true, "Multiplier": 16},
      null, 7, "pet_owl", [],
      {"ID": null, "IsEquip": true},
      {"ID": "pet_chick", "IsMerged": "yes", "Multiplier": 1e300},
      {"Multiplier": 3, "Extra": {"any": 1}}
    ])");
    const PetList pets = PetsFromJson(stored);
    // Of the eight entries the four objects stay, in their order; null, 7, the bare string and the
    // empty array drop out. A null or absent ID reads as an empty one.
    EXPECT_EQ(Ids(pets), (std::vector<std::string>{"pet_fox", "", "pet_chick", ""}));
    EXPECT_TRUE(pets[0]->IsMerged && pets[0]->IsEquip);
    EXPECT_EQ(pets[0]->Multiplier, 16);
    EXPECT_TRUE(pets[1]->IsEquip);  // An unknown kind, still owned.
    // The text "yes" is no boolean, so it reads as false and the pet itself is kept.
    EXPECT_FALSE(pets[2]->IsMerged);
    EXPECT_EQ(pets[2]->Multiplier, 0);  // A number no float holds is none.
    EXPECT_EQ(pets[3]->Multiplier, 3);
}

TEST(PetSaveDataTest, WhatIsNoListIsAnEmptyInventory) {
    for (const char* text : {"null", "{}", "\"pets\"", "12"})
        EXPECT_TRUE(PetsFromJson(Engine::Json::Parse(text)).empty()) << text;
}

TEST(PetSaveDataTest, TheStoredFormReadsBackTheSame) {
    PetList pets{std::make_shared<PetSaveData>(PetSaveData{"pet_bee", true, false, 10})};
    const Engine::Json json = ToJson(pets);
    // Comparing the text pins the key names, which lists already saved depend on.
    EXPECT_EQ(json.Dump(), R"([{"ID":"pet_bee","IsMerged":true,"IsEquip":false,"Multiplier":10.0}])");
    const PetList back = PetsFromJson(json);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_TRUE(back[0]->EqualsData(*pets[0]));
    EXPECT_EQ(back[0]->ToString(), "ID: pet_bee, IsMerged: True, IsEquip: False, Multiplier: 10");
}

}  // namespace
}  // namespace Cragspire::Levels::Level_12::Pet
