/*
 * Feeds raw key and pointer events into the booted game and checks which actions and pause
 * requests come out. Play sets up a probe that counts action frames and a HUD whose requests are
 * gathered in one string; tests then push events and step, since the counts grow only when frames
 * run.
 */
#include "core/contracts/input_ui_request.h"
#include "core/input/player_input_system.h"
#include "engine/ui/inspection.h"
#include "tests/support/boot_test.h"

namespace Cragspire::Input {
namespace {

/// Counts the frames in which the actions were true, as a character would see them.
struct ActionProbe : Component {
    explicit ActionProbe(Gameplay& map) : gameplay(map) {}
    void Update() override {
        jumps += gameplay.Jump.GetButton() ? 1 : 0;
        runs += gameplay.Run.GetButton() ? 1 : 0;
    }

    Gameplay& gameplay;
    int jumps = 0;
    int runs = 0;
};

class InputActions : public BootTest {
protected:
    void Play() {
        BootBare();
        GetWorld().FindObject("LoadingScreen")->Destroy();
        probe = &GetWorld().CreateObject("Probe").Add<ActionProbe>(Resolve<PlayerInputSystem>().Gameplay);
        hud = &Resolve<IInputUiRequest>();
        hud->OnPauseRequest.Subscribe(GetWorld(), [this] { requests += "pause "; });
        hud->OnResumeRequest.Subscribe(GetWorld(), [this] { requests += "resume "; });
        hud->SetActive(true, false);
        Step();
    }

    // Down and Up share pointer id 1, so an Up ends the touch that the last Down began. A control
    // without a tappable point makes value() throw.
    void Touch(const std::string& control, PointerEvent::Phase phase, int frames = 1) {
        const Vec2 point = TapPoint(*GetWorld().FindObject("TouchControls/" + control)).value();
        Shared<InputState>().Push(PointerEvent{.phase = phase, .id = 1, .position = point});
        Step(frames);
    }

    ActionProbe* probe = nullptr;
    IInputUiRequest* hud = nullptr;
    std::string requests;
};

TEST_F(InputActions, KeysDriveTheMapsAndFreezingSparesAutoClimbAndPause) {
    Play();
    // The keys stay down for all 30 frames: the jump counts once, the run 30 times. W and D
    // together give a diagonal of length one, hence 0.7071 on each axis.
    for (const char* key : {"W", "D", "Space", "Left Shift"}) Shared<InputState>().Push(KeyEvent{key, true});
    Step(30);
    EXPECT_EQ(probe->jumps, 1);
    EXPECT_EQ(probe->runs, 30);
    EXPECT_NEAR(probe->gameplay.Movement.GetAxis().x, 0.7071F, 1e-3);

    probe->gameplay.Disable();
    EXPECT_EQ(probe->gameplay.Movement.GetAxis(), Vec2(0));
    EXPECT_FALSE(probe->gameplay.Run.GetButton());
    EXPECT_NEAR(probe->gameplay.AutoClimbMovement.GetAxis().y, 0.7071F, 1e-3);
    Press("Escape");
    // With the state set to true, the same key asks to resume instead of to pause.
    hud->SetState(true);
    Press("Escape");
    EXPECT_EQ(requests, "pause resume ");
}

TEST_F(InputActions, TouchButtonsAreTheOnlySourceWhileTheyShow) {
    using Phase = PointerEvent::Phase;
    options.touch = true;
    Play();
    Press("Space");
    Press("Escape");
    EXPECT_EQ(probe->jumps, 0);
    Touch("Controls/Jump", Phase::Down, 5);
    Touch("Controls/Jump", Phase::Up);
    EXPECT_EQ(probe->jumps, 1);
    Touch("Pause", Phase::Down);
    Touch("Pause", Phase::Up);
    EXPECT_EQ(requests, "pause ");

    // Hiding the controls lets go of a held button.
    Touch("Controls/Run", Phase::Down, 5);
    // No Up is ever pushed for this touch. A button still held would count through the last five
    // frames and reach ten.
    hud->BlockPause(true);
    hud->SetActive(true, false);
    hud->BlockPause(false);
    hud->SetActive(true, false);
    Step(5);
    EXPECT_EQ(probe->runs, 5);
}

}  // namespace
}  // namespace Cragspire::Input
