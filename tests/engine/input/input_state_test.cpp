/*
 * Checks how raw device events turn into named buttons, axes and pointer events. Events are pushed
 * into a queue and take effect when the world steps, so a test pushes a frame's worth, steps once
 * and then reads the state. The length of that step matters wherever a value ramps up or depends
 * on time.
 */
#include "engine/input/input_state.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

using Phase = PointerEvent::Phase;

class InputStateTest : public WorldTest {
protected:
    // Pushes the events before stepping, so they all belong to the same frame, in the order given.
    void Frame(std::initializer_list<InputEvent> events = {}, float seconds = 0.02F) {
        for (const InputEvent& event : events) input.Push(event);
        world.Step(seconds);
    }

    // Reduces the frame's pointer events to phase and id, which makes them easy to compare;
    // positions are left out.
    std::vector<std::pair<Phase, int>> Pointers() const {
        std::vector<std::pair<Phase, int>> seen;
        for (const PointerEvent& event : input.PointerEvents()) seen.emplace_back(event.phase, event.id);
        return seen;
    }

    InputState& input = world.Shared<InputState>();
};

// A key that goes down and up within one frame still counts as pressed, though it is no longer
// held. Otherwise a quick tap would be lost at a low frame rate.
TEST_F(InputStateTest, APressLastsOneFrameHoweverLongTheKeyIsDown) {
    Frame({KeyEvent{"Space", true}, KeyEvent{"Space", false}});
    EXPECT_TRUE(input.WasPressed("Jump"));
    EXPECT_FALSE(input.IsHeld("Jump"));

    Frame({KeyEvent{"Space", true}});
    // The third value marks a key repeat: it counts as typing but not as a new press.
    Frame({KeyEvent{"Space", true, true}});
    EXPECT_FALSE(input.WasPressed("Jump"));
    EXPECT_TRUE(input.IsHeld("Jump"));
    EXPECT_TRUE(input.WasKeyTyped("Space"));
    // An unknown button name throws, so a typing error cannot pass for a button that is never
    // held.
    EXPECT_THROW(input.IsHeld("Jmup"), std::invalid_argument);
}

TEST_F(InputStateTest, KeysRampAnAxisAndTurnRoundFromRest) {
    Frame({KeyEvent{"W"}});
    EXPECT_THAT(input.AxisValue("MovementY"), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // The key and the stick both push fully the same way, and the axis must still stop at 1.
    Frame({StickEvent{Stick::Left, {0, 1}}}, 1);
    EXPECT_EQ(input.AxisValue("MovementY"), 1);
    // The axis stood at 1 and has only 0.02 seconds to turn. It can be negative after that only if
    // the reversal starts from zero instead of ramping down first.
    Frame({StickEvent{Stick::Left, {0.1F, 0}}, KeyEvent{"W", false}, KeyEvent{"Down"}});
    EXPECT_LT(input.AxisValue("MovementY"), 0);
    EXPECT_EQ(input.AxisValue("MovementX"), 0) << "within the dead zone";
    // Takes effect at once, without a step in between.
    input.SetOnScreenAxis("MovementX", -0.5F);
    EXPECT_EQ(input.AxisValue("MovementX"), -0.5F);
}

TEST_F(InputStateTest, LookingIsThisFramesMovementOfMouseOrStick) {
    // Motion within a frame adds up to (200, -20), which is read as 20 and 2: a tenth of the size,
    // with the vertical direction flipped.
    Frame({MouseMotionEvent{{100, -20}}, MouseMotionEvent{{100, 0}}});
    EXPECT_FLOAT_EQ(input.AxisValue("MouseX"), 20);
    EXPECT_FLOAT_EQ(input.AxisValue("MouseY"), 2);

    Frame({StickEvent{Stick::Right, {1, 0}}}, 0.01F);
    const float inAShortFrame = input.AxisValue("MouseX");
    // No new event is sent, so the stick is still held over. Its contribution grows with the
    // frame's length, and three times the time gives three times the turn.
    Frame({}, 0.03F);
    EXPECT_GT(inAShortFrame, 0);
    EXPECT_FLOAT_EQ(input.AxisValue("MouseX"), 3 * inAShortFrame);
}

TEST_F(InputStateTest, LosingFocusReleasesKeysAndCancelsEveryFinger) {
    Frame({KeyEvent{"Left Shift"}, PointerEvent{Phase::Down, 0}, PointerEvent{Phase::Down, 1}});
    // Focus is lost before the finger lifts. Both fingers are cancelled by then, so the late Up
    // must not add an event.
    Frame({ReleaseAllEvent{}, PointerEvent{Phase::Up, 0}});
    EXPECT_FALSE(input.IsHeld("Run"));
    EXPECT_EQ(Pointers(), (std::vector{std::pair(Phase::Cancel, 0), std::pair(Phase::Cancel, 1)}));
}

TEST_F(InputStateTest, ALockedCursorFiresButPointsAtNothing) {
    Frame({PointerEvent{Phase::Down}});
    input.SetCursorLocked(true);
    // Locking cancels the press already under way. The new press still reaches the Fire button but
    // yields no pointer event.
    Frame({PointerEvent{Phase::Up}, PointerEvent{Phase::Down}});
    EXPECT_TRUE(input.WasPressed("Fire"));
    EXPECT_EQ(Pointers(), std::vector{std::pair(Phase::Cancel, PointerEvent::Mouse)});
}

TEST_F(InputStateTest, AMisspeltKeyIsReportedWithItsPlace) {
    world.GetContent().AddFile("keys.json", R"({"buttons": [{"name": "Jump", "keys": ["Space", "Spcae"]}]})");
    InputBindings bindings;
    // The pattern demands file, list, field and wrong word in that order; the correct "Space"
    // beside it is no excuse for a vague message.
    EXPECT_THAT([&] { ReadField(world.GetContent().Open("keys.json"), bindings); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("keys.json.*buttons.*keys.*Spcae")));
}

}  // namespace
}  // namespace Engine
