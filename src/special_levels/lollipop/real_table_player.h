#pragma once

#include "core/window_tools/window_id.h"
#include "levels/player/dead_zone.h"
#include "special_levels/lollipop/streak_markers.h"
#include "special_levels/lollipop/table_contracts.h"

namespace Engine {
class Container;
}

namespace Cragspire::Levels::VenomLolipop {

/// The human's side of a duel.
class RealTablePlayer final : public Component, public ITablePlayer {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& resolver);

    bool IsHuman() const override { return true; }
    SceneObject& Transform() const override { return Object(); }
    /// A streak is lost unless the player watches an ad for it, which also restarts the level.
    Task<> Kill() override;
    void Win() override;
    ITableAction& GetNextAction() override;

private:
    std::unique_ptr<ITableAction> _selectVenomAction;
    std::unique_ptr<ITableAction> _eatLolipopAction;
    WindowID _prizeWindowId;
    Ref<BotSystem::LolipopWinCount> _winCountView;
    Ref<DeadZoneTriggerHandler> _deadZone;
    Ref<DontResetScoreShow> _scoreShow;

    Ref<IWindowRequest> _windowRequest;
    Ref<IGameState> _gameState;
    bool _isVenomSelected = false;
};

}  // namespace Cragspire::Levels::VenomLolipop
