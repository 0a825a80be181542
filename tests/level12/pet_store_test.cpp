#include "level12/pets/pet_save_holder.h"

#include "bots/utils/chance.h"
#include "level12/pets/followers/pet_follow.h"
#include "level12/pets/reward_multiplier_holder.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using Levels::Level_12::Pet::PetList;
using Levels::Level_12::Pet::PetRef;
using Levels::Level_12::Pet::PetSaveData;
using Levels::Level_12::Pet::RewardMultiplier::RewardMultiplierHolder;
using Store = Levels::Level_12::Pet::Shop::PetSaveHolder;

/// A tower with the ladder level's pet tables, two pet stores, of which only the first may act, and a climber whose
/// followers are the worn pets.
class PetStoreTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        AddTower("PetTower", R"("children": [
          {"name": "Data", "Level12DataBuilder": {"Order": -5, "_dataHandler": [{"type": "PetDataBuildHandler", "_petDataHolder": "levels/lvl12/pet_data"}]}},
          {"name": "Pets", "PetSaveHolder": {"Order": -4, "_maxEquip": 3, "_maxCount": 30}},
          {"name": "Spare", "PetSaveHolder": {"Order": -3}},
          {"name": "Climber", "PlayerPetHolder": {"_oneCountParent": "One", "_twoCountParents": ["Left", "Right"]},
           "children": [{"name": "One"}, {"name": "Left", "position": [-1, 0, 0]}, {"name": "Right", "position": [1, 0, 0]}]}])");
    }

    void EnterWith(const std::string& inventory) {
        Store().Save(Store::INVENTORY_SAVE_KEY, Json::Parse(inventory));
        Enter("PetTower");
    }
    std::string Stored() { return Store().Load<Json>(Store::INVENTORY_SAVE_KEY).Dump(); }
    static PetRef Pet(std::string id, bool isMerged = false) {
        return std::make_shared<PetSaveData>(PetSaveData{.ID = std::move(id), .IsMerged = isMerged});
    }
};

TEST_F(PetStoreTest, ADamagedInventoryLoadsWithEveryWholePetAndWornOnesCount) {
    EnterWith(
        R"([{"ID": "pet_fox", "IsEquip": true}, null, {"ID": null, "IsEquip": true}, {"ID": "pet_dragon", "IsMerged": true, "IsEquip": true}])");
    EXPECT_EQ(Store::Count(), 3);
    // Fox 5 and merged dragon 50; a pet of no known kind adds nothing, and looks nothing up.
    EXPECT_EQ(RewardMultiplierHolder::Multiplier(), 55);
    EXPECT_FALSE(Store::TryPutOn(Pet("pet_chick")));  // Three are worn.
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(PetStoreTest, PetsComeAndGoAndTheMultiplierFollowsWhatIsWorn) {
    EnterWith("[]");
    EXPECT_EQ(Store::GetEquip(), std::nullopt);
    EXPECT_EQ(RewardMultiplierHolder::Multiplier(), 1);
    int changes = 0;
    Lifetime listening;
    Store::EquipChanged().Subscribe(listening, [&] { ++changes; });

    for (const char* id : {"pet_chick", "pet_chick", "pet_fox", "pet_chick"}) Store::AddPet(Pet(id));
    const PetList pets = Store::GetAllPetKey();
    EXPECT_EQ(pets[2]->Multiplier, 5);
    ASSERT_TRUE(Store::TryPutOn(pets[0]) && Store::TryPutOn(pets[2]));
    EXPECT_EQ(RewardMultiplierHolder::Multiplier(), 7);
    EXPECT_EQ(Store::GetAllPetKeySorted()[0], pets[2]);

    // The oldest two chicks go, the worn one too, and that is announced.
    const int before = changes;
    Store::RemovePets(*Pet("pet_chick"), 2);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(Store::GetCount(*Pet("pet_chick")), 1);
    EXPECT_EQ(RewardMultiplierHolder::Multiplier(), 5);
    Store::RemovePet(Store::GetAllPetKey()[1]);  // The last chick, not worn: nothing to announce.
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(Stored(), R"([{"ID":"pet_fox","IsMerged":false,"IsEquip":true,"Multiplier":5.0}])");
}

TEST_F(PetStoreTest, OnlyTheStoreThatLoadedWritesWhenItGoes) {
    EnterWith(R"([{"ID": "pet_owl"}])");
    // The spare never became the store; its end must neither write nor drop the active one.
    At("Spare").Destroy();
    Step();
    EXPECT_EQ(Store::Count(), 1);
    Store::AddPet(Pet("pet_bee"));
    Enter("TestTower");
    EXPECT_EQ(Store::Count(), -1);
    EXPECT_THAT(Stored(), testing::HasSubstr("pet_bee"));
    EXPECT_THAT(Stored(), testing::HasSubstr("pet_owl"));
}

TEST_F(PetStoreTest, FollowersComeForTheLatestWornSetOnly) {
    EnterWith(R"([{"ID": "pet_chick"}, {"ID": "pet_fox"}])");
    const PetList pets = Store::GetAllPetKey();
    // The second change comes before the first one's pet has arrived: that one must never show.
    Store::TryPutOn(pets[0]);
    Store::TryPutOn(pets[1]);
    Step(3);
    const auto followers = GetWorld().FindAll<Levels::Level_12::Pet::PetFollow>();
    ASSERT_EQ(followers.size(), 2U);
    EXPECT_EQ(followers[0]->Anchor(), &At("Climber/Left"));
    EXPECT_EQ(followers[1]->Anchor(), &At("Climber/Right"));
    Store::TakeOffAll();
    Step();
    EXPECT_TRUE(GetWorld().FindAll<Levels::Level_12::Pet::PetFollow>().empty());
}

TEST_F(PetStoreTest, TheEggsDrawByWeightAndAnyRowWhenNoWeightCovers) {
    using BotSystem::Chance::WeightChanceData;
    const std::vector<WeightChanceData<int>> rows{{0, 50}, {1, 30}, {2, 20}};
    std::array<int, 3> drawn{};
    for (int i = 0; i < 6000; ++i) ++drawn[BotSystem::Chance::FromWeight(rows, 100.0F)];
    EXPECT_NEAR(drawn[0], 3000, 200);
    EXPECT_NEAR(drawn[1], 1800, 200);
    EXPECT_NEAR(drawn[2], 1200, 200);
    std::array<int, 3> fallback{};
    for (int i = 0; i < 3000; ++i) ++fallback[BotSystem::Chance::FromWeight<int>({{0, 0}, {1, 0}, {2, 0}})];
    for (const int count : fallback) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace Cragspire
