#pragma once

#include "core/contracts/input_ui_request.h"
#include "core/input/player_input_system.h"
#include "special_levels/lollipop/real_table_player.h"
#include "special_levels/lollipop/table_controller.h"

namespace Engine {
class Animator;
class AnimatorController;
class Button;
}  // namespace Engine
namespace Cragspire::Bonus {
class BonusHolder;
}

namespace Cragspire::Levels::VenomLolipop {

/// Lets the human sit down at a table, and leave it again until the duel starts.
class TableDetector final : public Component, public ITableDetector {
public:
    enum class Stage { Away, Near, Waiting, Duel };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    MOSSGATE::StrideKit::Player& GetPlayer() const override { return *_player; }
    ITablePlayer& TablePlayer() const override { return *_realTablePlayer; }
    void Reset() override;

    Stage CurrentStage() const { return _stage; }
    /// Null while away.
    TableController* CurrentTable() const { return _stage == Stage::Away ? nullptr : _currentTable.Get(); }

private:
    /// Also shows that stage's tip.
    void SetStage(Stage stage);
    void SitOnChair();
    void ExitChair();
    /// All of standing up but the controls, which after a death are the level's to give back.
    void EnablePlayer();

    Ref<Collider> _collider;
    Ref<SceneObject> _pcUiTip;
    Ref<SceneObject> _mobileUiTip;
    Ref<SceneObject> _exitPcUiTip;
    Ref<SceneObject> _exitMobileUiTip;
    Ref<Button> _exitMobileUiButton;
    Ref<Button> _mobileUiButton;
    Ref<Animator> _animator;
    Ref<AnimatorController> _defaultAnimator;
    Ref<AnimatorController> _sitAnimator;
    Ref<Bonus::BonusHolder> _bonusHolder;
    Ref<MOSSGATE::StrideKit::Player> _player;
    Ref<RealTablePlayer> _realTablePlayer;
    Ref<DeadZoneTriggerHandler> _deadZone;
    SoundClip _sitClip;
    SoundClip _standClip;

    Input::PlayerInputSystem* _playerInputSystem = nullptr;
    Ref<IInputUiRequest> _inputUiRequest;
    Ref<IGameState> _gameState;
    Ref<TableController> _currentTable;
    Stage _stage = Stage::Away;
};

}  // namespace Cragspire::Levels::VenomLolipop
