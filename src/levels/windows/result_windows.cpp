/*
 * Ties the buttons of the end-of-level windows to the level's game state. Each OnEnable subscribes
 * anew under WhileEnabled(), and the state then decides what follows. WinWindow also reads the
 * prize once per enabling, so its texts do not follow later changes.
 */
#include "levels/windows/result_windows.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "services/rewarded/ad_reward_button.h"

namespace Cragspire::UI::Levels {

void GameOverWindow::Describe(Fields& fields) {
    LeavingWindow::Describe(fields);
    fields("_restartButton", _restartButton);
    fields("_bonusButton", _bonusButton);
}

void GameOverWindow::OnEnable() {
    LeavingWindow::OnEnable();
    // Both buttons are optional fields, so a window without one still works. The handlers go
    // through virtual methods, which lets a derived window change what a button does without
    // subscribing again.
    if (_restartButton) _restartButton->OnClick.Subscribe(WhileEnabled(), [this] { OnClick(); });
    if (_bonusButton) {
        _bonusButton->OnAdComplete.Subscribe(WhileEnabled(), [this] { OnBonusClick(); });
        _bonusButton->Object().SetActive(!GameState().IsBonusDisabled());
    }
}

void WinWindow::Describe(Fields& fields) {
    fields.Required("_adRewardButton", _adRewardButton);
    fields.Required("_standardRewardButton", _standardRewardButton);
    fields.Required("_coinsText", _coinsText);
    fields.Required("_gemsText", _gemsText);
    fields.Inject(_gameState);
}

void WinWindow::OnEnable() {
    // The flag passed to Win() is all that tells the two claims apart.
    _adRewardButton->OnAdComplete.Subscribe(WhileEnabled(), [this] { _gameState->Win(true); });
    _standardRewardButton->OnClick.Subscribe(WhileEnabled(), [this] { _gameState->Win(false); });
    const Cragspire::Levels::PrizeAmounts prize = _gameState->PrizeCurrency();
    _coinsText->Format("{}", prize.Coins);
    _gemsText->Format("{}", prize.Gems);
}

void EndWindow::Describe(Fields& fields) {
    fields.Required("_stayButton", _stayButton);
    fields.Inject(_gameState);
}

void EndWindow::OnEnable() {
    _stayButton->OnClick.Subscribe(WhileEnabled(), [this] { _gameState->StayOnLevel(); });
}

}  // namespace Cragspire::UI::Levels
