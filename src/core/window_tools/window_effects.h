#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/save_load.h"
#include "core/extensions/object_extensions.h"
#include "core/input/player_input_system.h"

// What a window does to the rest of the game while it is shown.
namespace Cragspire {

/// Hides other objects; a speed-run has its own list of them.
class OpenCloseWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetAllActive(CurrentList(), false); }
    void OnDisable() override { SetAllActive(CurrentList(), true); }

private:
    const std::vector<Ref<SceneObject>>& CurrentList() const;

    std::vector<Ref<SceneObject>> _transforms;
    std::vector<Ref<SceneObject>> _speedrunTransforms;
    Save::ISaveLoad* _saveLoad = nullptr;
};

/// Freezes a level's controls. If they are frozen already it leaves them so; outside a level it does nothing.
class PauseGameInputOnEnable final : public Component {
public:
    void Construct(Input::PlayerInputSystem& playerInput, Levels::IGameState* gameState);
    void OnEnable() override;
    void OnDisable() override;

private:
    Input::PlayerInputSystem* _playerInput = nullptr;
    Ref<Levels::IGameState> _gameState;
    bool _hasFrozen = false;
};

/// Sounds as the window comes and as it goes.
class WindowSound final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SoundClip _enableClip;
    SoundClip _disableClip;
};

}  // namespace Cragspire
