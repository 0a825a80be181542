#pragma once

#include "services/rewarded/bonus_offers.h"
#include "special_levels/lollipop/bots/lolipop_win_count.h"

namespace Cragspire::Levels::VenomLolipop {

class TableManager;

/// Shows the human's streak.
class CurrentWinCount final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Text> _currentCountText;
    Ref<BotSystem::LolipopWinCount> _playerWinView;
};

/// Shows the human's best streak, read anew after every duel.
class MaxWinCount final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad);

private:
    Ref<Text> _winCountText;
    Ref<TableManager> _tableManager;
};

/// Offers a second poison for an ad.
class SecondVenomShow final : public AdditiveBonusShow {};

/// Offers to keep the streak after a lost duel for an ad.
class DontResetScoreShow final : public AdditiveBonusShow {};

}  // namespace Cragspire::Levels::VenomLolipop
