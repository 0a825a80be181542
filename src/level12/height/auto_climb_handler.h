#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire::Input {
class PlayerInputSystem;
}

namespace Cragspire::Levels::Level_12 {

class ObjectGroupHolder;

/// Auto-climb: on a ladder, a toggle makes the player climb by itself until the stick moves or the ladder is left.
class AutoClimbHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    bool IsAutoClimb() const { return _isAutoClimb; }
    /// The stick it holds: up while on.
    Vec2 Axis() const { return _axis; }

    void OnClick();
    void OnStateChanged();

private:
    bool IsOnLadder() const;

    Ref<Button> _button;
    Ref<ObjectGroupHolder> _objectGroupHolder;
    Ref<MOSSGATE::StrideKit::Player> _player;
    Input::PlayerInputSystem* _playerInput = nullptr;

    bool _isAutoClimb = false;
    Vec2 _axis{0};
};

}  // namespace Cragspire::Levels::Level_12
