#include "engine/render/effects/particle_system.h"
#include "level12/register_level12.h"
#include "level12/reward/reward_trigger.h"
#include "tests/support/world_test.h"

namespace Cragspire::Levels::Level_12 {
namespace {

/// The payout's show on a screen of its own: the bursts come from a pool and go back to it when they have played.
class PayoutTest : public WorldTest {
protected:
    PayoutTest() { RegisterLevel12(registry); }

    SceneObject& MakeShow() {
        return Make(R"({"Canvas": {},
          "RewardGivenHandler": {"_particleTemplate": "levels/lvl12/payout_burst", "_poolParent": "Flights", "_startPoint": "From", "_targetPoint": "To",
                                 "_currencyTakeAnimation": {"_coinTemplate": "levels/lvl12/hud/flying_coin"}},
          "children": [{"name": "Flights", "Rect": {}}, {"name": "From", "Rect": {}}, {"name": "To", "Rect": {}}]})");
    }
    static void PayBot() { MessageModule::Send(Messages::M_RewardGiven{.IsBot = true, .Position = Vec3(0, 1, 0)}); }
    /// The bursts made so far, and how many of them are out of the pool.
    std::pair<int, int> Bursts() {
        const std::vector<ParticleSystem*> bursts = world.FindAll<ParticleSystem>(Include::Inactive);
        return {static_cast<int>(bursts.size()), static_cast<int>(std::ranges::count_if(bursts, [](auto* burst) {
                    return burst->Object().IsActiveSelf();
                }))};
    }
};

TEST_F(PayoutTest, ABurstGoesBackToThePoolOnceItHasPlayedAndComesOutAgain) {
    SceneObject& show = MakeShow();
    Step();
    PayBot();
    EXPECT_EQ(Bursts(), std::pair(1, 1));
    Run(2);  // Past the burst's length.
    EXPECT_EQ(Bursts(), std::pair(1, 0));
    // Hidden while a window is up, and shown again: the pool still takes its bursts back.
    show.SetActive(false);
    Step();
    show.SetActive(true);
    PayBot();
    EXPECT_EQ(Bursts(), std::pair(1, 1));
    Run(2);
    EXPECT_EQ(Bursts(), std::pair(1, 0));
}

}  // namespace
}  // namespace Cragspire::Levels::Level_12
