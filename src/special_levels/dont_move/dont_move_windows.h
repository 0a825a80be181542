#pragma once

#include "core/contracts/game_state.h"
#include "core/contracts/rate_us_request.h"
#include "engine/ui/button.h"

namespace Cragspire::UI::Levels::DontMove {

/// The rating offer on the window after a win. The level starts again in place as soon as it goes, or at once when
/// there is nothing to offer; not when its window is torn down, for that happens behind the very same fade.
class EndDontMoveWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Cragspire::Levels::IGameState> _gameState;
    Ref<Feedback::RateUs::IRateUsRequest> _rateUsRequest;
};

/// A button of a game-over window that starts the level again.
class GameOverDontMove final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Button> _stayOnLevelButton;
    Ref<Cragspire::Levels::IGameState> _gameState;
};

}  // namespace Cragspire::UI::Levels::DontMove

namespace Cragspire::Levels::DontMove {

/// A marker of the finish for bots; it does nothing.
class BotWinTrigger final : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override {}
    void OnTriggerExit(Collider& /*other*/) override {}
};

class IDontMoveState;

/// A marker that holds the game for the bots; it does nothing with it.
class DontMoveBotManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<IDontMoveState> _dontMoveState;
};

}  // namespace Cragspire::Levels::DontMove
