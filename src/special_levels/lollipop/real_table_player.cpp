/*
 * Adds to the common side of a duel what concerns the human alone: a prize window after a win, and
 * after a defeat the offer to keep the streak for an ad.
 */
#include "special_levels/lollipop/real_table_player.h"

#include "engine/content/fields.h"
#include "engine/injection/container.h"

namespace Cragspire::Levels::VenomLolipop {

void RealTablePlayer::Describe(Fields& fields) {
    DescribeMoves(fields, "_eatLolipopAction");
    fields.Required("_prizeWindowId", _prizeWindowId);
    fields.Required("_scoreShow", _scoreShow);
    fields.Inject(_windowRequest);
    fields.Inject(_gameState);
}

void RealTablePlayer::Construct(Container& resolver) {
    // The moves have injected fields of their own, such as the game state that taps depend on, and
    // get them filled here.
    for (ITableAction* action : {&PoisonMove(), &EatMove()}) Fields::InjectFields(*action, "ITableAction", resolver);
    _windowRequest->Preload(this, {_prizeWindowId});
}

void RealTablePlayer::Win() {
    TablePlayer::Win();
    _windowRequest->OpenWindow(_prizeWindowId, WindowType::Single);
}

Task<> RealTablePlayer::Kill() {
    Die();
    // Without a streak there is nothing to keep, so no ad is offered.
    if (Streak().WinCount().Value() == 0) co_return;
    if (co_await _scoreShow->ShowRewardAd()) {
        _windowRequest->CloseAllWindows();
        _gameState->Restart();
    } else {
        // This also writes zero to the save as the current streak; the best one stays.
        Streak().SetScore(0);
    }
}

}  // namespace Cragspire::Levels::VenomLolipop
