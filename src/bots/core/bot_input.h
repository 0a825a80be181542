#pragma once

#include "character/player/player_input_manager.h"

namespace Hurdleland::Bot {

/// The controls of a bot: its brain writes the three fields, and its character reads them as it would a gamepad.
class BotInput final : public MOSSGATE::StrideKit::PlayerInputManager {
public:
    bool IsRunning = false;
    Vec3 MovementDirection{0};  ///< In the world; its length is the speed factor.
    bool IsJumping = false;

    void ResetInput() {
        IsRunning = IsJumping = false;
        MovementDirection = Vec3(0);
    }

    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override {}

    Vec3 GetMovementDirection() override { return MovementDirection; }
    float GetMovementMagnitude() override { return SqrLength(MovementDirection) > 0 ? 1 : 0; }
    Vec3 GetLookDirection() override { return MovementDirection; }
    Vec3 GetMovementCameraDirection(bool /*localSpace*/) override { return GetLookDirection(); }
    Vec3 GetAxisWithCrossDeadZone(Vec2 /*axis*/) override { return Horizontal(MovementDirection); }
    bool IsLookingWithMouse() override { return false; }
    bool GetRun() override { return IsRunning; }
    bool GetRunUp() override { return !IsRunning; }
    bool GetJumpDown() override { return IsJumping; }
    bool GetJumpUp() override { return !IsJumping; }
};

}  // namespace Hurdleland::Bot

namespace Cragspire::BotSystem {
using Hurdleland::Bot::BotInput;
}
