// Rules that hold for the course of every shipped level.

#include "engine/physics/collider.h"
#include "engine/physics/geometry/separation.h"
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

INSTANTIATE_TEST_SUITE_P(Towers, ShippedCourses, testing::Values("lvl1", "lvl2", "lvl3", "lvl4"));

}  // namespace
}  // namespace Cragspire::Levels
