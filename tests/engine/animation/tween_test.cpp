/*
 * Tests movement over time: easing curves, awaited tweens, the slot that holds one, shakes and
 * splines. Tweens are started as tasks and advanced by whole frames, 60 to a second, so a check
 * after 30 steps looks at the middle of a tween of one second. Ends are often compared exactly,
 * because a finished tween must land on its target and not just near it.
 */
#include "engine/animation/shake.h"
#include "engine/animation/spline.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using TweenTest = WorldTest;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Relies on InFlash being the last ease, so one added after it would not be covered.
    for (int index = 0; index <= static_cast<int>(Ease::InFlash); ++index) {
        const auto ease = static_cast<Ease>(index);
        // Starts below 0 and ends above 1, so that a jump at either end would be caught as well.
        for (float t = -0.01F; t < 1.01F; t += 0.001F)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.02F) << EnumName(ease) << t;
    }
}

Task<> SlideThenGrowAndTurn(SceneObject& object) {
    co_await MoveTo(object, {4, 0, 0}, 1).With(Ease::Linear);
    // WhenAll waits for the longer of the two, so the whole sequence takes 1 + 1 = 2 s.
    co_await WhenAll(ScaleTo(object, Vec3(2), 0.5F), RotateTo(object, Euler(0, 350, 0), 1));
}

TEST_F(TweenTest, RunsInSequenceAndTogetherAndEndsExactly) {
    SceneObject& box = world.CreateObject("Box");
    const TaskHandle sequence = StartTask(box, SlideThenGrowAndTurn(box));
    Step(30);
    EXPECT_NEAR(box.Position().x, 2, 0.01F);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    // Now at frame 95: the move ended at 60 and the growth at 90, but the turn runs until 120.
    // From 0 to 350 degrees the short way goes back through 360, so the angle is still above 350.
    Step(65);
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_GT(EulerAngles(box.Rotation()).y, 350) << "the shortest way";
    Step(30);
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(TweenTest, ASlotKillsCompletesAndOutlivesItsTarget) {
    SceneObject& box = world.CreateObject("Box");
    TweenSlot slot;
    slot.Play(world, MoveLocalTo(box, {4, 0, 0}, 1));
    Step(30);
    slot.Kill();
    // Complete must do nothing after Kill, so the box stays where it was stopped. That is x = 3
    // and not 2, because the default ease is ahead of the middle at half time.
    slot.Complete();
    Step(30);
    EXPECT_NEAR(box.Position().x, 3, 0.01F);

    slot.Play(world, MoveLocalTo(box, {9, 0, 0}, 1));
    slot.Complete();
    EXPECT_EQ(box.Position().x, 9);

    slot.Play(world, MoveLocalTo(box, Vec3(0), 0.1F));
    // The target goes away during the tween, and the slot has to notice this and stop.
    box.Destroy();
    Step(10);
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhilePaused) {
    float values[3] = {};
    for (const TweenClock clock : {TweenClock::Scaled, TweenClock::Unscaled, TweenClock::FixedStep}) {
        StartTask(world,
                  TweenFloat(1, 5, 0.2F, [&values, clock](float value) { values[static_cast<int>(clock)] = value; })
                      .On(clock)
                      .Run());
    }
    Time().SetScale(0);
    Step(20);
    // The tweens wrote their first value, 1, even with the clock stopped, as the array began with
    // zeros. Only the unscaled one reached 5.
    EXPECT_THAT(values, testing::ElementsAre(1, 5, 1));
    Time().SetScale(1);
    Step(20);
    EXPECT_THAT(values, testing::Each(5));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    SceneObject& box = Make(R"({"position": [1, 2, 3]})");
    StartTask(box, ShakePosition(box, {.seconds = 1, .strength = {0.5F, 0.5F, 0}}).Run());
    float widest = 0;
    for (int frame = 0; frame < 62; ++frame) {
        Step();
        widest = std::max(widest, Distance(box.Position(), {1, 2, 3}));
        ASSERT_EQ(box.Position().z, 3);
    }
    // With 0.5 on both x and y a corner would be 0.71 away, so the limit holds for the length of
    // the offset and not for each axis. The lower bound shows that the box moved at all.
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.2F), testing::Le(0.501F)));
    EXPECT_EQ(box.Position(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, ASplineAnimatorLapsAClosedSplineAtAnEvenSpeed) {
    SceneObject& track = Make(
        R"({"position": [0, 5, 0], "Spline": {"points": [[0, 0, 0], [0, 0, 8], [20, 3, 12], [20, 0, -6]], "closed": true},
        "children": [{"name": "Cart", "SplineAnimator": {"spline": "..", "duration": 4, "playing": true, "loop": true}}]})");
    SceneObject& cart = track.Child(0);
    Step();
    const Vec3 start = cart.Position();
    // The spline begins at the track's own position, so the distance covered in the first step is
    // the stride of one frame.
    const float stride = Distance(start, {0, 5, 0});
    // A lap of 4 s takes 240 frames, after which the cart must be back where it was after its
    // first step.
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = cart.Position();
        Step();
        ASSERT_NEAR(Distance(before, cart.Position()), stride, stride * 0.1F);
        ASSERT_LT(Angle(cart.Forward(), cart.Position() - before), 10);
    }
    EXPECT_LT(Distance(cart.Position(), start), 0.01F);
}

TEST(SplinePathTest, AnOpenPathStopsAtItsEnds) {
    const SplinePath path({{0, 0, 0}, {1, 0, 0}, {4, 0, 3}}, false);
    EXPECT_EQ(path.Evaluate(-1).position, Vec3(0));
    EXPECT_LT(Distance(path.Evaluate(2).position, {4, 0, 3}), 1e-5F);
    // Two equal points make a path without length, which must give that point and not a division
    // by zero.
    EXPECT_EQ(SplinePath({Vec3(2), Vec3(2)}, false).Evaluate(0.5F).position, Vec3(2));
}

}  // namespace
}  // namespace Engine
