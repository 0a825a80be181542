#include "special_levels/lollipop/real_table_player.h"

#include "engine/content/fields.h"
#include "engine/injection/container.h"

namespace Cragspire::Levels::VenomLolipop {

void RealTablePlayer::Describe(Fields& fields) {
    fields.Required("_selectVenomAction", _selectVenomAction);
    fields.Required("_eatLolipopAction", _eatLolipopAction);
    fields.Required("_prizeWindowId", _prizeWindowId);
    fields.Required("_winCountView", _winCountView);
    fields.Required("_deadZone", _deadZone);
    fields.Required("_scoreShow", _scoreShow);
    fields.Inject(_windowRequest);
    fields.Inject(_gameState);
}

void RealTablePlayer::Construct(Container& resolver) {
    for (ITableAction* action : {_selectVenomAction.get(), _eatLolipopAction.get()})
        Fields::InjectFields(*action, "ITableAction", resolver);
    _windowRequest->Preload(this, {_prizeWindowId});
}

ITableAction& RealTablePlayer::GetNextAction() {
    return std::exchange(_isVenomSelected, true) ? *_eatLolipopAction : *_selectVenomAction;
}

void RealTablePlayer::Win() {
    _winCountView->AddWin();
    _isVenomSelected = false;
    OnPlayerStand.Raise();
    _windowRequest->OpenWindow(_prizeWindowId, WindowType::Single);
}

Task<> RealTablePlayer::Kill() {
    _isVenomSelected = false;
    _deadZone->Kill();
    if (_winCountView->WinCount().Value() == 0) co_return;
    if (co_await _scoreShow->ShowRewardAd()) {
        _windowRequest->CloseAllWindows();
        _gameState->Restart();
    } else {
        _winCountView->SetScore(0);
    }
}

}  // namespace Cragspire::Levels::VenomLolipop
