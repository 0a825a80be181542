#pragma once

#include "levels/player/dead_zone.h"
#include "special_levels/lollipop/bots/lolipop_win_count.h"
#include "special_levels/lollipop/table_contracts.h"

namespace Cragspire::BotSystem {

/// A bot's side of a duel.
class BotPlayer final : public Component, public Levels::VenomLolipop::ITablePlayer {
public:
    using ITableAction = Levels::VenomLolipop::ITableAction;

    void Describe(Fields& fields) override;

    bool IsHuman() const override { return false; }
    SceneObject& Transform() const override { return Object(); }
    Task<> Kill() override;
    void Win() override;
    ITableAction& GetNextAction() override;

private:
    std::unique_ptr<ITableAction> _selectVenomAction;
    std::unique_ptr<ITableAction> _selectRandomAction;
    Ref<LolipopWinCount> _winCountView;
    Ref<DeadZoneTriggerHandler> _deadZone;
    SoundClip _deathClip;

    bool _isVenomChosen = false;
};

}  // namespace Cragspire::BotSystem
