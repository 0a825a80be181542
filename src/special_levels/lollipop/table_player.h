#pragma once

#include "levels/player/dead_zone.h"
#include "special_levels/lollipop/bots/lolipop_win_count.h"
#include "special_levels/lollipop/table_contracts.h"

namespace Cragspire::Levels::VenomLolipop {

/// What the human's and a bot's side of a duel share: a poisoning move first and eating moves after, a streak that a
/// win adds to, and a death.
class TablePlayer : public Component, public ITablePlayer {
public:
    SceneObject& Transform() const override { return Object(); }
    ITableAction& GetNextAction() override;
    /// One more in the streak, and up from the chair.
    void Win() override;

protected:
    /// `eatField` names the eating move, which each kind of player calls by a name of its own.
    void DescribeMoves(Fields& fields, std::string_view eatField);
    ITableAction& PoisonMove() const { return *_selectVenomAction; }
    ITableAction& EatMove() const { return *_eatAction; }
    BotSystem::LolipopWinCount& Streak() const { return *_winCountView; }
    /// Ends the duel for this player: the next one starts with poison again.
    void Die();

private:
    std::unique_ptr<ITableAction> _selectVenomAction;
    std::unique_ptr<ITableAction> _eatAction;
    Ref<BotSystem::LolipopWinCount> _winCountView;
    Ref<DeadZoneTriggerHandler> _deadZone;
    bool _isVenomSelected = false;
};

}  // namespace Cragspire::Levels::VenomLolipop
