/*
 * Ties changes in the rest of the game to a component's own enabling and disabling, so that each
 * pair of OnEnable and OnDisable forms one visit to a window. The controls are given back only by
 * the component that took them.
 */
#include "core/window_tools/window_effects.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"

namespace Cragspire {

void OpenCloseWindow::Describe(Fields& fields) {
    fields("_transforms", _transforms);
    fields("_speedrunTransforms", _speedrunTransforms);
    fields.Inject(_saveLoad);
}

const std::vector<Ref<SceneObject>>& OpenCloseWindow::CurrentList() const {
    return _saveLoad->Load<bool>("LevelSpeedrun_Start") ? _speedrunTransforms : _transforms;
}

void PauseGameInputOnEnable::Construct(Input::PlayerInputSystem& playerInput, Levels::IGameState* gameState) {
    _playerInput = &playerInput;
    _gameState = gameState;
}

void PauseGameInputOnEnable::OnEnable() {
    // Stays false when the controls are already off, for instance under a second window, so the
    // first window's freeze outlasts the second one.
    _hasFrozen = _gameState && _playerInput->Gameplay.IsEnabled();
    if (!_hasFrozen) return;
    _playerInput->Gameplay.Disable();
    _playerInput->Global.GamePause.Disable();
    _gameState->CaptureInput(true);
}

void PauseGameInputOnEnable::OnDisable() {
    // Clears the flag as it reads it, so one freeze is undone once.
    if (!std::exchange(_hasFrozen, false)) return;
    _playerInput->Gameplay.Enable();
    _playerInput->Global.GamePause.Enable();
    if (_gameState) _gameState->CaptureInput(false);  // A window can outlive its level.
}

void WindowSound::Describe(Fields& fields) {
    fields("_enableClip", _enableClip);
    fields("_disableClip", _disableClip);
}

void WindowSound::OnEnable() {
    Settings::SoundHolder::PlayOneShot(_enableClip);
}

void WindowSound::OnDisable() {
    Settings::SoundHolder::PlayOneShot(_disableClip);
}

}  // namespace Cragspire
