/*
 * Checks the maths helpers at the points where conventions or special cases matter: the sense of
 * rotation, directions without a unique answer, steps that could overshoot, curve ends, distance
 * to an ellipse and the bounds of random integers. Each test calls free functions or small values
 * directly and needs no world. Expected results are worked out by hand, except for the ellipse,
 * which is compared with a brute-force search.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "engine/maths/curve.h"
#include "engine/maths/ellipse.h"
#include "engine/maths/random.h"
#include "engine/maths/rotation.h"

namespace Engine {

TEST(Maths, TurnsAreLeftHandedAndEulerAnglesReadBack) {
    // A positive yaw turns forward to the right, and a positive pitch turns it down. Code that
    // aims or steers relies on these signs.
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5F);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::Forward, Axis::Down), 1e-5F);
    // Angles read back in the range from 0 to 360, so 350 does not return as -10. At a pitch of
    // 90, yaw and roll turn about the same line, and the answer has to put the whole turn into
    // yaw.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 5), Vec3(90, 45, 0), Vec3(0, 0, 270)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.01F) << angles.x;
    }
}

TEST(Maths, DegenerateDirectionsGiveUsableResults) {
    // A vector too short to have a reliable direction becomes zero, not a unit vector made of
    // rounding noise.
    EXPECT_EQ(Normalized(Vec3(1e-6F, 0, 0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), Axis::Up), 0);
    // Opposite directions have infinitely many rotations between them; one that works is enough.
    EXPECT_LT(Distance(FromTo(Axis::Up, Axis::Down) * Axis::Up, Axis::Down), 1e-5F);
    // Looking straight up leaves the roll undetermined, but the forward direction must still be
    // right.
    EXPECT_LT(Distance(LookRotation(Axis::Up) * Axis::Forward, Axis::Up), 1e-5F);
    EXPECT_LT(Angle(LookRotation(Axis::Left), Euler(0, 270, 0)), 0.01F);
}

TEST(Maths, SteppingNeverPassesTheTarget) {
    // The target is 5 away and the step is 9, so the result is the target itself.
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0, 3, 4), 9), Vec3(0, 3, 4));
    EXPECT_NEAR(Angle(RotateTowards(Quat(), Euler(0, 90, 0), 30), Quat()), 30, 0.01F);
    float value = 0;
    float velocity = 0;
    // Two seconds at 60 frames each, ten times the smoothing time of 0.2, so the value must have
    // arrived without once exceeding 10.
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.2F, 1 / 60.0F);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.01F);
}

TEST(Maths, CurvesFollowTheirSlopesAndHoldTheirEnds) {
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {2, 4}}).Evaluate(0.5F), 2.5F);
    const Curve eased({{0, 0, 0}, {1, 1, 0}});
    // With flat ends the curve is 3t² - 2t³, and at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25F), 0.15625F);
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_EQ(eased.Evaluate(5), 1);
}

// Against the nearest of many points round the curve: inside and out, on the axes, on a circle and on a flat one.
TEST(Maths, TheDistanceToAnEllipseIsExactFromInsideAndOut) {
    // A radius of zero flattens the ellipse to a line from -4 to 4. From (6, 1) the nearest point
    // is its end, at a distance of √5.
    const std::pair<DVec2, DVec2> cases[] = {
        {{3, 4}, {5, 2}},    {{-1, 0.5}, {5, 2}}, {{0, 0}, {5, 2}},   {{4.9, 0}, {5, 2}},
        {{0, -3}, {5, 2}},   {{2, 1}, {2, 5}},    {{7, -7}, {3, 3}},  {{1, 1}, {3, 3}},
        {{-2, 0.3}, {4, 0}}, {{6, 1}, {4, 0}},    {{1e3, 2}, {8, 1}}, {{0.2, 0}, {8, 1}},
    };
    for (const auto& [point, radii] : cases) {
        double nearest = 1e9;
        // Even at the largest radius, 8, neighbouring samples are at most 2π · 8 / 40000, about
        // 0.0013, apart.
        for (int i = 0; i < 40000; ++i) {
            const double angle = 2 * std::numbers::pi * i / 40000;
            nearest = std::min(nearest, glm::length(point - radii * DVec2(std::cos(angle), std::sin(angle))));
        }
        EXPECT_NEAR(DistanceToEllipse(point, radii), nearest, 1e-4) << point.x << ", " << point.y;
    }
}

TEST(Maths, RandomIntegersExcludeTheTop) {
    Random random(7);
    std::set<int> seen;
    // With a fixed seed the draws repeat from run to run, and 200 of them are plenty to meet all
    // three values.
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace Engine
