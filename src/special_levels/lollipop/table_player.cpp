/*
 * Holds the turn order and the outcome that both kinds of player share, with one flag that both a
 * win and a death reset for the next duel.
 */
#include "special_levels/lollipop/table_player.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::VenomLolipop {

void TablePlayer::DescribeMoves(Fields& fields, std::string_view eatField) {
    fields.Required("_selectVenomAction", _selectVenomAction);
    fields.Required(eatField, _eatAction);
    fields.Required("_winCountView", _winCountView);
    fields.Required("_deadZone", _deadZone);
}

ITableAction& TablePlayer::GetNextAction() {
    // The exchange returns the old flag and sets it, so the first call gives poison and later ones
    // give eating.
    return std::exchange(_isVenomSelected, true) ? *_eatAction : *_selectVenomAction;
}

void TablePlayer::Win() {
    _winCountView->AddWin();
    _isVenomSelected = false;
    OnPlayerStand.Raise();
}

void TablePlayer::Die() {
    _isVenomSelected = false;
    _deadZone->Kill();
}

}  // namespace Cragspire::Levels::VenomLolipop
