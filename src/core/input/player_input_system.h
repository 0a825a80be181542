#pragma once

#include "core/game.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Input {

/// A named action: a button or a pair of axes of the devices, which on-screen controls can override.
class Input {
public:
    /// While set, the action answers from `StateValue` and `Axis`.
    bool NeedToOverride = false;
    Vec2 Axis{};
    bool StateValue = false;

    /// A long state is true while held, and keeps its override from frame to frame; any other is true for one frame.
    explicit Input(const std::string& name, bool isLongState = false, bool needToClamp = true)
        : _name(name), _axisX(name + 'X'), _axisY(name + 'Y'), _isLongState(isLongState), _needToClamp(needToClamp) {}

    bool GetButton() const;
    Vec2 GetAxis() const;

    bool IsEnabled() const { return !_isDisabled; }
    void Enable() { _isDisabled = false; }
    void Disable() { _isDisabled = true; }
    /// Ends the overrides that last one frame.
    void Update();

private:
    std::string _name;
    std::string _axisX;
    std::string _axisY;
    bool _isLongState;
    bool _needToClamp;
    bool _isDisabled = false;
};

/// The character's controls.
class Gameplay {
public:
    Input Movement{"Movement", true};
    Input Look{"Mouse", false, false};
    Input Run{"Run", true};
    Input Jump{"Jump"};
    Input SuperJump{"SuperJump"};
    Input CarpetActivate{"CarpetActivate"};
    Input PetInventory{"PetInventory"};
    Input SitOnChair{"SitOnChair"};
    Input Hint{"Hint"};
    Input MouseClick{"Fire"};
    // The map's operations leave these two alone.
    Input AutoClimb{"AutoClimb"};
    Input AutoClimbMovement{"Movement", true};

    bool IsEnabled() const { return _isEnabled; }
    void Enable();
    void Disable();
    void Update();

private:
    void ForEach(void (Input::*operation)());

    bool _isEnabled = true;
};

/// The controls that work while the character's are frozen.
class Global {
public:
    Input GamePause{"Pause"};
    Input HideInterface{"HideInterface1"};
    Input HideInterface2{"HideInterface2"};
    // The map's operations leave this one alone.
    Input Cancel{"CancelCustom"};

    void Enable() { ForEach(&Input::Enable); }
    void Disable() { ForEach(&Input::Disable); }
    void Update() { ForEach(&Input::Update); }

private:
    void ForEach(void (Input::*operation)());
};

/// The one set of actions that the whole game reads.
class PlayerInputSystem : public ILateTickable {
public:
    class Gameplay Gameplay;
    class Global Global;

    void LateTick() override {
        Gameplay.Update();
        Global.Update();
    }
};

}  // namespace Cragspire::Input
