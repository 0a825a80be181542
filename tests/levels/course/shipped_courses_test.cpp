// Rules that hold for the course of every shipped level.

#include "engine/physics/collider.h"
#include "engine/physics/geometry/separation.h"
#include "levels/checkpoint/raising_lava.h"
#include "levels/course/course.h"
#include "tests/support/game_test.h"

namespace Cragspire::Levels {
namespace {

class ShippedCourses : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    Course& Load() {
        Boot();
        game->LoadScene(GetParam());
        return *GetWorld().Find<Course>();
    }
};

TEST_P(ShippedCourses, NoPitReachesAJumpFromAnyRoute) {
    constexpr float JumpRoom = 10;
    const Course& course = Load();
    for (const Course::Leg& above : course.Legs()) {
        const Collider& pit = above.stage->Object().FindChild("Pit")->Get<Collider>();
        for (const Course::Leg& leg : course.Legs()) {
            for (const RouteStep& step : leg.stage->Route()) {
                const Capsule jump{step.End(), step.End() + Axis::Up * JumpRoom, 1};
                EXPECT_GT(Separate(jump, pit.GetShape()).gap, 0)
                    << pit.Object().Path() << " over " << leg.stage->Object().Name();
            }
        }
    }
}

TEST_P(ShippedCourses, NoStageStandsMoreThanTwice) {
    std::map<std::string, int> uses;
    for (const Course::Leg& leg : Load().Legs()) {
        EXPECT_LE(++uses[std::string(leg.stage->Object().Name())], 2) << leg.stage->Object().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Towers, ShippedCourses, testing::Values("lvl1", "lvl2", "lvl3", "lvl4"));

// While the player climbs from save point n, the lava may rise to its depth below save point n - 1: the way on must
// stay well above that, or an honest climber would wade into it.
TEST_F(ShippedCourses, TheRisingLavaNeverReachesTheWayAhead) {
    constexpr float Headroom = 3;  // Metres: feet over the lava, and a little for a jump's dip.
    Boot();
    game->LoadScene("lvl4");
    const Course& course = *GetWorld().Find<Course>();
    const std::vector<Ref<SceneObject>> landings = course.Landings();
    const float depth = landings.front()->Position().y - GetWorld().Find<RaisingLava>()->Object().Position().y;
    ASSERT_GT(depth, Headroom);
    for (const Course::Leg& leg : course.Legs()) {
        const float lava = landings[static_cast<size_t>(std::max(leg.from - 1, 0))]->Position().y - depth;
        for (const RouteStep& step : leg.stage->Route()) {
            EXPECT_GT(step.End().y, lava + Headroom) << leg.stage->Object().Name() << ": " << step.text;
        }
    }
}

}  // namespace
}  // namespace Cragspire::Levels
