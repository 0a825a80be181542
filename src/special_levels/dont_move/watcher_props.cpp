/*
 * The doll follows the game state's events: red turns it half round from its first rotation, green
 * turns it back, and a game init snaps it there without a tween. The door switches its own object
 * on or off, then raises the new state.
 */
#include "special_levels/dont_move/watcher_props.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::DontMove {
namespace {

Vec3 Normalized360(Vec3 degrees) {
    // Negative angles wrap upwards too: -90 goes to 270, then 630, and ends at 270.
    return glm::mod(glm::mod(degrees, 360.0F) + 360.0F, 360.0F);
}

}  // namespace

void DollView::Describe(Fields& fields) {
    fields.Required("_dollView", _dollView);
    fields("_ease", _ease);
    fields.Inject(_dontMoveState);
}

void DollView::Construct() {
    IDontMoveState& dontMoveState = *_dontMoveState;
    dontMoveState.OnGameInit.Subscribe(this, [this] {
        _tween.Kill();
        _dollView->SetRotation(Euler(_defaultRotation));
    });
    dontMoveState.OnRedShow.Subscribe(this, [this] { TurnTo(_defaultRotation + Vec3(0, 180, 0)); });
    dontMoveState.OnGreenShow.Subscribe(this, [this] { TurnTo(_defaultRotation); });
    _defaultRotation = Normalized360(EulerAngles(_dollView->Rotation()));
}

void DollView::TurnTo(Vec3 angles) {
    // Finishes a turn still under way, so the next starts from its end pose and not from halfway.
    _tween.Complete();
    _tween.Play(this, RotateTo(*_dollView, Euler(angles), _dontMoveState->AnimationTime()).With(_ease));
}

void DoorView::Describe(Fields& fields) {
    fields("OnStateChange", OnStateChange);
    fields.Operation("Open", this, &DoorView::Open);
    fields.Operation("Close", this, &DoorView::Close);
}

void DoorView::Open() {
    Object().SetActive(false);
    OnStateChange.Raise(false);
}

void DoorView::Close() {
    Object().SetActive(true);
    OnStateChange.Raise(true);
}

}  // namespace Cragspire::Levels::DontMove
