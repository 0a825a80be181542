/*
 * Builds a menu scene from a template with an inactive reward window added, and checks that the
 * scene's own register makes that window resolvable.
 */
#include "economy/item_views/reward_window.h"
#include "tests/levels/level_test.h"

namespace Cragspire {
namespace {

using SceneRegisters = LevelTest;

TEST_F(SceneRegisters, AMenuCanHandOutItsRewardWindow) {
    GetContent().AddFile("scenes/RewardMenu.json", R"({"template": "scenes/MainMenu",
        "set": {"Scope": {"RewardWindowRegister": {"_rewardWindow": "/Reward"},
                          "MenuScope": {"_sceneRegisters": [".:RewardWindowRegister"]}}},
        "children": [{"name": "Reward", "active": false, "template": "shop/reward_window"}]})");
    BeginLoad("RewardMenu");
    ASSERT_TRUE(RunUntil([&] { return GetWorld().FindObject("Reward") != nullptr; }));
    Step();
    // Addresses are compared, so a second window made on demand would fail even if it looked the
    // same.
    EXPECT_EQ(&Resolve<UI::RewardWindow>(), &At("Reward").Get<UI::RewardWindow>());
}

}  // namespace
}  // namespace Cragspire
