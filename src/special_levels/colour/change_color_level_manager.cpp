/*
 * Links the level's life to the colour rounds: play beginning starts the countdown, and the
 * rewarded continue restores the floor and then the player. Where the player returns depends on
 * the place of the fall along z, compared with the bounds measured by the map controller.
 */
#include "special_levels/colour/change_color_level_manager.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Rope {

void ChangeColorLevelManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_colorMapController", _colorMapController);
    fields.Required("_gameController", _gameController);
    fields.Required("_endTransform", _endTransform);
}

void ChangeColorLevelManager::PlacePlayer() {
    SpecialLevelManager::PlacePlayer();
    SetCursor(false);
}

void ChangeColorLevelManager::BeginPlay() {
    SpecialLevelManager::BeginPlay();
    _gameController->StartGame();
}

void ChangeColorLevelManager::OnDestroy() {
    SetActiveUI(false);
    SpecialLevelManager::OnDestroy();
}

Vec3 ChangeColorLevelManager::ContinuePosition() const {
    const ChangeColor::SignedBox& field = _colorMapController->FieldBounds();
    const float z = _playerView->Object().Position().z;
    // For a field from z 5 to 35, a fall at 3 leads to the start, one at 40 to the end, and one at
    // 28 to the start's x and y with z 28.
    if (z <= field.center.z - field.extents.z) return _startTransform->Position();
    if (z >= field.center.z + field.extents.z) return _endTransform->Position();
    const Vec3 start = _startTransform->Position();
    return {start.x, start.y, z};
}

void ChangeColorLevelManager::ActivateAdBonus() {
    ResumePlay();
    // Worked out before the respawn, which moves the player away from the place of the fall.
    const Vec3 position = ContinuePosition();
    _gameController->ResetPlayer();
    _playerView->Respawn(position, _startTransform->Rotation(), false);
    OnRestarted.Raise();
}

}  // namespace Cragspire::Levels::Rope
