#include "special_levels/lollipop/bots/bot_player.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void BotPlayer::Describe(Fields& fields) {
    fields.Required("_selectVenomAction", _selectVenomAction);
    fields.Required("_selectRandomAction", _selectRandomAction);
    fields.Required("_winCountView", _winCountView);
    fields.Required("_deadZone", _deadZone);
    fields("_deathClip", _deathClip);
}

BotPlayer::ITableAction& BotPlayer::GetNextAction() {
    return std::exchange(_isVenomChosen, true) ? *_selectRandomAction : *_selectVenomAction;
}

void BotPlayer::Win() {
    _winCountView->AddWin();
    _isVenomChosen = false;
    OnPlayerStand.Raise();
}

Task<> BotPlayer::Kill() {
    _isVenomChosen = false;
    _winCountView->SetScore(0);
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _deathClip);
    _deadZone->Kill();
    co_return;
}

}  // namespace Cragspire::BotSystem
