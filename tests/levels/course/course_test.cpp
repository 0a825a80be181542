/*
 * Builds courses, stages and blocks from JSON and checks the geometry they yield: where stages and
 * landings come to stand, which steps a route text turns into, and where a gap or hurdle is
 * crossed.
 */
#include "levels/course/course.h"

#include "levels/course/crossing.h"
#include "levels/course/register_course.h"
#include "tests/support/world_test.h"

namespace Cragspire::Levels {
namespace {

class CourseTest : public WorldTest {
protected:
    CourseTest() { RegisterCourse(registry); }

    static void ExpectAt(Vec3 actual, Vec3 expected, float error = 0.01F) {
        EXPECT_LT(Distance(actual, expected), error) << actual.x << " " << actual.y << " " << actual.z;
    }
};

TEST_F(CourseTest, ChainsStagesRoundItsAxisWithLandingsFacingOnward) {
    const Course& course = Make(R"({"position": [100, 0, 0], "Course": {"radius": [30, 30]}, "children": [
        {"Landing": {"number": 0}}, {"Stage": {"exit": [0, 4, 30], "route": ["walk exit"]}},
        {"Landing": {"number": 1}}, {"Stage": {"exit": [18, 2, 24], "route": ["jump 0 0 9", "walk exit"]}},
                                    {"Stage": {"exit": [0, 1, 30], "radius": 0, "route": ["walk exit"]}},
        {"Landing": {"number": 2}}]})")
                               .Get<Course>();

    // Each exit spans 30 on the ground, [18, 24] too, and a chord of 30 on a radius of 30 is a
    // turn of 60 degrees: from the axis, landing 1 is at x 30 * sin 60 = 25.98 and z -30 * cos 60
    // = -15. Heights add up, 4 + 2 + 1 = 7, and radius 0 ends the last stage on the axis.
    const auto landings = course.Landings();
    ExpectAt(landings[0]->Position(), {100, 0, -30});
    ExpectAt(landings[1]->Position(), {125.98F, 4, -15});
    ExpectAt(course.Legs()[1].stage->Exit(), {125.98F, 6, 15});
    ExpectAt(landings[2]->Position(), {100, 7, 0}, 0.05F);
    const std::vector<RouteStep> steps = course.RouteFrom(1);
    ASSERT_EQ(steps.size(), 3U);
    ExpectAt(steps[0].Target(), landings[1]->Position() + landings[1]->Forward() * 9.0F);
}

TEST_F(CourseTest, ANameStandsForEveryPieceAndFollowsItsDeck) {
    SceneObject& stage = Make(R"({"Stage": {"exit": 0, "route": ["board Raft 0 0 -1; leave Rest"]}, "children": [
        {"name": "Raft", "repeat": 2, "position": [0, 0, "$i * 10"], "children": [{"name": "Deck"}]},
        {"name": "Rest", "position": [0, 0, 5]}]})");
    stage.FindChild("Raft/Deck")->Translate({3, 0, 0});

    // The steps go in rounds: first raft, Rest, second raft. Rest has one piece, so the second
    // round has no leave. The first target is the deck moved by 3 with the offset -1, the last one
    // is 10 - 1 = 9.
    const std::vector<RouteStep>& route = stage.Get<Stage>().Route();
    ASSERT_EQ(route.size(), 3U);
    ExpectAt(route[0].Target(), {3, 0, -1});
    EXPECT_EQ(route[1].action, RouteAction::Leave);
    ExpectAt(route[2].Target(), {0, 0, 9});
}

TEST_F(CourseTest, WrongRoutesAndNumbersAreErrors) {
    for (const std::string step :
         {"hop exit", "jump Nothing", "jump 1 2", "jump exit 1 2 3 4", "ladder exit", "jump"}) {
        // Making the stage already throws, so a wrong step shows before its route is asked for.
        EXPECT_THROW(Make(R"({"Stage": {"exit": 0, "route": [")" + step + R"("]}})"), ContentError) << step;
    }
    EXPECT_THROW(Make(R"({"Course": {}, "children": [{"Landing": {"number": 0}}, {"Landing": {"number": 2}}]})"),
                 ContentError);
}

TEST_F(CourseTest, FindsWhereToJumpGapsAndHurdles) {
    Make(R"({"children": [
        {"template": "kit/block", "with": {"size": [4, 1, 20]}},
        {"template": "kit/hazard", "position": [0, 0.4, -4]},
        {"template": "kit/block", "position": [0, 2, 16], "with": {"size": [4, 1, 6]}}]})");

    EXPECT_FALSE(FindCrossing({0, 0, 0}, {0, 0, 9}));
    // The long block ends at z 10 and the next begins at 16 - 3 = 13: take-off is just before the
    // one edge, landing a little over a metre past the other.
    const Crossing gap = FindCrossing({0, 0, 0}, {0, 2, 17}).value();
    ExpectAt(gap.takeOff, {0, 0, 9.9F}, 0.2F);
    ExpectAt(gap.landing, {0, 2, 14.2F}, 0.2F);
    const Crossing hurdle = FindCrossing({0, 0, -9}, {0, 0, 5}).value();
    EXPECT_LT(hurdle.takeOff.z, -5);
    EXPECT_GT(hurdle.landing.z, -3);
}

}  // namespace
}  // namespace Cragspire::Levels
