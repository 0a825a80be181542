/*
 * Stands a rider at a chosen distance from the middle of a swing and checks how far and which way
 * the deck tips over time, and that it levels out afterwards.
 */
#include "special_levels/register_special_levels.h"
#include "tests/character/character_test.h"

namespace Cragspire {
namespace {

class Swings : public CharacterTest {
protected:
    Swings() { RegisterSpecialLevels(registry); }

    void StandAt(float z) {
        Play(R"({"template": "kit/swing", "with": {"length": 12, "tilt": 10, "speed": [0, 0.3]}})", {0, 0, z});
    }
    // Gives a signed angle, so a deck turned to 350 degrees reads as -10.
    float Tilt() { return DeltaAngle(0, EulerAngles(Named("Swing/Deck").Rotation()).x); }
};

TEST_F(Swings, TipTowardsTheRiderByItsLeverageUpToTheLimit) {
    StandAt(2);
    Run(0.5F);
    const float near = Tilt();
    EXPECT_GT(near, 2);

    // A fresh swing with 2.5 times the leverage on the other side, so in the same half second it
    // must tip more than twice as far.
    StandAt(-5);
    Run(0.5F);
    EXPECT_LT(Tilt(), -2 * near);
    Run(2);
    EXPECT_NEAR(Tilt(), -9.85F, 0.15F);
    EXPECT_TRUE(player->isGrounded());
}

TEST_F(Swings, LevelAgainEvenWhenTheRiderIsSwitchedOff) {
    StandAt(4);
    Run(1.5F);
    player->Object().SetActive(false);
    Run(1);
    EXPECT_NEAR(Tilt(), 0, 0.5F);
}

}  // namespace
}  // namespace Cragspire
