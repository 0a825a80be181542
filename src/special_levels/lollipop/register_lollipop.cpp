/*
 * Adds the types of the lollipop level to the registry in a single call. They are grouped by role:
 * the table and those who play at it, the moves, the level with its streak displays and ad offers,
 * the leaderboard, and the bots.
 */
#include "special_levels/lollipop/register_lollipop.h"

#include "engine/content/registry.h"
#include "special_levels/lollipop/bots/bot_table_detector.h"
#include "special_levels/lollipop/fake_leaderboard.h"
#include "special_levels/lollipop/lolipop_view.h"
#include "special_levels/lollipop/table_actions.h"
#include "special_levels/lollipop/table_detector.h"
#include "special_levels/lollipop/venom_lolipop_level_manager.h"

namespace Cragspire {

void RegisterLollipop(Registry& registry) {
    using namespace Levels::VenomLolipop;
    using namespace BotSystem;
    registry.AddAll<LolipopView, TableGameController, TableController, TableManager, RealTablePlayer, TableDetector>();
    // TapAction is not listed, as it is the shared base of the human's two moves.
    registry.AddAll<ChooseVenomAction, EatLolipopAction, RandomChooseVenomAction, RandomEatAction>();
    registry.AddAll<VenomLolipopLevelManager, CurrentWinCount, MaxWinCount, SecondVenomShow, DontResetScoreShow>();
    // The leaderboard's namespace is not among those opened above, hence the prefix.
    registry.AddAll<Leaderboard::FakeLeaderboard, Leaderboard::FakeLBPlayerData>();
    registry.AddAll<BotGameTag, BotPlayer, BotTableDetector, BotTableRequester, LolipopWinCount, TableDestination,
                    DestinationPointHolderVenomLolipop>();
}

}  // namespace Cragspire
