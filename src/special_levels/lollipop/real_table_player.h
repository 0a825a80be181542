#pragma once

#include "core/window_tools/window_id.h"
#include "special_levels/lollipop/streak_markers.h"
#include "special_levels/lollipop/table_player.h"

namespace Engine {
class Container;
}

namespace Cragspire::Levels::VenomLolipop {

/// The human's side of a duel.
class RealTablePlayer final : public TablePlayer {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& resolver);

    bool IsHuman() const override { return true; }
    /// A streak is lost unless the player watches an ad for it, which also restarts the level.
    Task<> Kill() override;
    /// Also opens the window that pays for the win.
    void Win() override;

private:
    WindowID _prizeWindowId;
    Ref<DontResetScoreShow> _scoreShow;

    Ref<IWindowRequest> _windowRequest;
    Ref<IGameState> _gameState;
};

}  // namespace Cragspire::Levels::VenomLolipop
