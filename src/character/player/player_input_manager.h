#pragma once

#include <optional>

#include "core/game.h"

namespace Cragspire::Input {
class PlayerInputSystem;
}

namespace Engine {
class Camera;
}

namespace MOSSGATE::StrideKit {

/// Answers a character's questions about its controls. This class is the human's; bots and scripted climbs derive
/// from it and answer from their own data. Directions are (x, 0, y) of a stick.
class PlayerInputManager : public Component {
public:
    /// Seconds for which a jump press waits for its chance.
    static constexpr float k_jumpBuffer = 0.15F;

    Event<> OnJumpDown;           ///< A press was used up.
    Event<bool> OnPlayerDisable;  ///< True on disabling, false on enabling.

    void Describe(Fields& fields) override;
    void OnEnable() override { OnPlayerDisable.Raise(false); }
    void OnDisable() override { OnPlayerDisable.Raise(true); }
    /// Notes a press of the jump button, before the bodies update.
    void Update() override;

    /// Not turned by the camera.
    virtual Vec3 GetMovementDirection();
    /// The squared length of the stick.
    virtual float GetMovementMagnitude();
    /// The stick as the camera sees it: in the body's `Space::Self`, or else in the world.
    virtual Vec3 GetMovementCameraDirection(bool localSpace = true);
    virtual Vec3 GetLookDirection();
    /// Whether the look input is this frame's movement rather than a rate.
    virtual bool IsLookingWithMouse() { return true; }
    /// Drops what is not a number.
    virtual Vec3 GetAxisWithCrossDeadZone(Vec2 axis);

    virtual bool GetRun();
    /// While true the player's speed is cut to its top speed.
    virtual bool GetRunUp();
    /// True once for each press, if asked within `k_jumpBuffer`.
    virtual bool GetJumpDown();
    virtual bool GetJumpUp();
    virtual bool GetSuperJump();
    virtual bool GetMouseClick();
    bool GetCarpetActive();
    bool GetHintAcitve();

    // Moves that the human has no controls for.
    virtual bool GetSwimUpward() { return false; }
    virtual bool GetDive() { return false; }
    virtual bool GetSpinDown() { return false; }
    virtual bool GetPickAndDropDown() { return false; }
    virtual bool GetCrouchAndCrawl() { return false; }
    virtual bool GetAirDiveDown() { return false; }
    virtual bool GetStompDown() { return false; }
    virtual bool GetReleaseLedgeDown() { return false; }
    virtual bool GetGlide() { return false; }
    virtual bool GetDashDown() { return false; }
    virtual bool GetGrindBrake() { return false; }
    virtual bool GetPauseDown() { return false; }
    virtual bool EscPressed() { return false; }
    /// A request to ignore the stick for so many seconds. The human's stick is never ignored.
    virtual void LockMovementDirection(float /*duration*/) {}

    /// Without one the main camera turns the stick, and without that nothing does.
    void SetCamera(Camera* camera);
    void SetRunState(bool isActive) { _runDisabled = !isActive; }
    bool IsRunDisabled() const { return _runDisabled; }
    static float RemapToDeadzone(float value, float deadzone) {
        return Sign(value) * (std::abs(value) - deadzone) / (1 - deadzone);
    }

protected:
    /// Throws unless the component was injected.
    Cragspire::Input::PlayerInputSystem& PlayerInput() const;
    /// Counts as a press of the jump button now.
    void BufferJump() { m_lastJumpTime = Time().Now(); }

private:
    Cragspire::Input::PlayerInputSystem* _playerInput = nullptr;
    Ref<Camera> m_camera;
    std::optional<double> m_lastJumpTime;
    bool _runDisabled = false;
};

}  // namespace MOSSGATE::StrideKit
