#pragma once

#include "core/contracts/game_state.h"
#include "special_levels/lollipop/table_game_controller.h"

namespace Cragspire::Levels::VenomLolipop {

/// A table as the characters meet it: the volume in which they can sit down, and the camera for the human.
class TableController final : public Component {
public:
    Event<> OnGameCompleted;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool IsSitFree() const { return _tableGameController->IsSitFree(); }
    bool IsWaiting() const { return _tableGameController->IsOnePlaceFree(); }
    bool IsGameStarted() const { return _tableGameController->IsGameStarted(); }
    const TableGameController& Duel() const { return *_tableGameController; }

    /// Seats the character, and calls a bot if it is alone. Without a free chair it is reset, and the result is false.
    bool StartGame(ITableDetector& detector);
    /// The lone sitter leaves. False once the duel has started, which nobody can leave.
    bool EndGameNotStarted(ITableDetector& detector);

private:
    /// Switches the camera, the cursor and the solids for the human's stay.
    void SetHumanSeated(bool isSeated);
    void RequestBotToTable() const;

    Ref<Collider> _collider;
    std::vector<Ref<Collider>> _colliders;  ///< The solids; off while the human sits.
    Ref<VirtualCamera> _virtualCamera;
    Ref<BotSystem::BotTableRequester> _botTableRequester;
    Ref<TableGameController> _tableGameController;
    SoundClip _gameStartedClip;
    Ref<IGameState> _gameState;

    bool _isHumanSeated = false;
    Lifetime _humanStay;
};

/// The level's tables.
class TableManager final : public Component {
public:
    Event<> OnAnyGameCompleted;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const std::vector<Ref<TableController>>& Tables() const { return _tables; }

private:
    std::vector<Ref<TableController>> _tables;
};

}  // namespace Cragspire::Levels::VenomLolipop
