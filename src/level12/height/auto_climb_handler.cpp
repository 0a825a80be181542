/*
 * Holds a virtual upward stick while auto-climb is on. The button on screen and the input action
 * both go through OnClick, which toggles only on a ladder. OnStateChanged shows or hides the
 * control group and switches auto-climb off when the ladder is left, so the flag and the axis
 * change together.
 */
#include "level12/height/auto_climb_handler.h"

#include "character/player/player.h"
#include "character/states/player_states.h"
#include "core/input/player_input_system.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "level12/common/state_changes.h"
#include "level12/height/object_group_holder.h"

namespace Cragspire::Levels::Level_12 {

void AutoClimbHandler::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_objectGroupHolder", _objectGroupHolder);
    fields.Required("_player", _player);
    fields.Inject(_playerInput);
}

void AutoClimbHandler::OnCreate() {
    _button->OnClick.Subscribe(this, &AutoClimbHandler::OnClick);
}

void AutoClimbHandler::OnEnable() {
    FollowStateChanges(*this, *_player, [this] { OnStateChanged(); });
}

bool AutoClimbHandler::IsOnLadder() const {
    // The states may not be built yet, and that counts as not being on a ladder.
    return _player->states && _player->states->IsCurrentOfType<LadderPlayerState>();
}

void AutoClimbHandler::OnStateChanged() {
    if (IsOnLadder()) return _objectGroupHolder->Show();
    _objectGroupHolder->Hide();
    _isAutoClimb = false;
    _axis = Vec2(0);
}

void AutoClimbHandler::OnClick() {
    if (!IsOnLadder()) return;
    _isAutoClimb = !_isAutoClimb;
    _axis = _isAutoClimb ? Vec2(0, 1) : Vec2(0);
}

void AutoClimbHandler::Update() {
    Input::Gameplay& gameplay = _playerInput->Gameplay;
    if (gameplay.AutoClimb.GetButton()) OnClick();
    if (!_isAutoClimb) return;
    constexpr float Zero = 9.9999994e-11F;  // Squared: a stick that is not quite at rest still counts as at rest.
    const Vec2 stick = gameplay.AutoClimbMovement.GetAxis();
    // Auto-climb is on at this point, so the toggle can only switch it off. A stick at (0.001, 0)
    // gives 1e-6, well over the threshold, and hands control back.
    if (stick.x * stick.x + stick.y * stick.y >= Zero) OnClick();
}

}  // namespace Cragspire::Levels::Level_12
