#include "special_levels/lollipop/table_controller.h"

#include "character/player/player.h"
#include "core/boot/full_load.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Cragspire::Levels::VenomLolipop {
namespace {

constexpr int SeatedCameraPriority = 100;
constexpr int IdleCameraPriority = -1;

}  // namespace

void TableController::Describe(Fields& fields) {
    fields.Required("_collider", _collider);
    fields("_colliders", _colliders);
    fields.Required("_virtualCamera", _virtualCamera);
    fields.Required("_botTableRequester", _botTableRequester);
    fields.Required("_tableGameController", _tableGameController);
    fields("_gameStartedClip", _gameStartedClip);
    fields("OnGameCompleted", OnGameCompleted);
    fields.Inject(_gameState);
}

void TableController::OnCreate() {
    _collider->SetTrigger(true);
    _tableGameController->OnGameEnded.Subscribe(this, [this](bool /*isPlayerWinner*/) {
        SetHumanSeated(false);
        OnGameCompleted.Raise();
    });
    // A streak kept for an ad restarts the level while the lost duel still ends, and the player must not watch the
    // table from the start.
    _gameState->OnRestarted.Subscribe(this, [this] {
        if (_isHumanSeated) SetHumanSeated(false);
    });
}

bool TableController::StartGame(ITableDetector& detector) {
    const BotSystem::TableDestination* chair = _tableGameController->Sit(detector.TablePlayer());
    if (!chair) {
        detector.Reset();
        return false;
    }

    MOSSGATE::StrideKit::Player& player = detector.GetPlayer();
    if (detector.TablePlayer().IsHuman()) {
        player.SetEnabled(false);
        SetHumanSeated(true);
    }
    if (IsGameStarted()) {
        Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _gameStartedClip);
        // A bot called here would walk on into whoever took its chair.
        for (const BotSystem::TableDestination* place : _tableGameController->Places())
            _botTableRequester->RecallBots(*place);
    } else {
        RequestBotToTable();
    }
    // Or it would raise dust on its chair, and run on when it stands up.
    player.velocity = Vec3(0);
    player.SetPositionAndRotation(chair->Object().Position(), chair->Object().Rotation());
    return true;
}

bool TableController::EndGameNotStarted(ITableDetector& detector) {
    if (IsGameStarted()) return false;
    if (detector.TablePlayer().IsHuman()) {
        SetHumanSeated(false);
        detector.GetPlayer().SetEnabled(true);
    }
    _tableGameController->StandUp();
    return true;
}

void TableController::SetHumanSeated(bool isSeated) {
    _isHumanSeated = isSeated;
    for (const Ref<Collider>& solid : _colliders) solid->SetEnabled(!isSeated);
    _virtualCamera->priority = isSeated ? SeatedCameraPriority : IdleCameraPriority;
    _humanStay.Reset();
    if (!isSeated || !FullLoad::IsPC()) return;
    // A hold, so that no window takes the cursor away as it closes.
    Shared<InputState>().FreeCursorWhile(_humanStay);
    Log::Info("SetCursor: True");
}

void TableController::RequestBotToTable() const {
    if (BotSystem::TableDestination* chair = _tableGameController->GetFreePlace())
        _botTableRequester->SetBotToPlayer(*chair);
}

void TableManager::Describe(Fields& fields) {
    fields.Required("_tables", _tables);
    fields("OnAnyGameCompleted", OnAnyGameCompleted);
}

void TableManager::OnCreate() {
    for (const Ref<TableController>& table : _tables)
        table->OnGameCompleted.Subscribe(this, [this] { OnAnyGameCompleted.Raise(); });
}

}  // namespace Cragspire::Levels::VenomLolipop
