/*
 * Registers the script commands that play, tap, watch and lose duels at the tables, and adds the
 * tables to the state that a script can read. Sitting down and losing share one loop, in which a
 * TablePilot steers the human player until it reports arrival or ten minutes pass. Watching runs
 * the frames itself and finds duels, wins and losses by comparing each frame with the one before.
 * A command that cannot do its work throws.
 */
#include <map>
#include <set>

#include "bots/core/bot.h"
#include "bots/spawning/bot_spawner.h"
#include "engine/render/cameras/camera.h"
#include "special_levels/lollipop/bots/lolipop_win_count.h"
#include "special_levels/lollipop/bots/table_routes.h"
#include "special_levels/lollipop/lolipop_view.h"
#include "tools/drive/autopilot/autopilot.h"
#include "tools/drive/autopilot/table_pilot.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

namespace Duels = Cragspire::Levels::VenomLolipop;

void PlayAtTables(Session& session, TablePilot::Goal goal, std::optional<size_t> table) {
    constexpr float Limit = 600;  // Seconds.
    const Engine::Ref<Player> player = HumanPlayer(session);
    TablePilot pilot(session.GetWorld(), goal, table);
    Controls controls(session);
    // Steering and test in one: each call flies the pilot one step and sends the controls, also on
    // the call that reports arrival.
    const auto isDone = [&] {
        const bool hasArrived = pilot.Fly(*player, controls);
        controls.Send();
        return hasArrived;
    };
    session.RunUntil(isDone, Limit, "the duel");
}

/// duel sit [TABLE]
void SitDownToDuel(Call call) {
    // A missing or negative TABLE leaves the choice of table open. The number is cut to a whole
    // one, so 2.7 means table 2.
    const double table = call.arguments.NumberOr(-1);
    PlayAtTables(call.session, TablePilot::Goal::Seat,
                 table < 0 ? std::nullopt : std::optional(static_cast<size_t>(table)));
}

/// duel tap N
void TapLolipop(Call call) {
    const Duels::TableController* table = HumanPlayer(call.session).Object().Get<Duels::TableDetector>().CurrentTable();
    if (!table) throw std::runtime_error("the player is at no table");
    // Without N the first lollipop is tapped. Its place in the world is projected through the main
    // camera, so the tap follows the current view.
    const auto& lolipop = table->Duel().Lolipops().at(static_cast<size_t>(call.arguments.NumberOr(0)));
    call.session.Tap(Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(lolipop->Object().Position())));
}

/// What the hall's bots have been seen to do at the tables.
struct HallRecord {
    int botDuels = 0;  ///< Ended between two bots.
    // Sets of nicknames: a bot that wins three times counts once, and so do two bots of one name.
    std::set<std::string> winners, losers;
    float longestSeat = 0;  ///< Seconds a bot sat on one chair, waiting and duelling.
};

/// duel watch SECONDS [DUELS]
void WatchHall(Call call) {
    // Checked after the watch, so a watch shorter than this cannot fail for it.
    constexpr float SeatLimit = 180;  // Seconds: a duel on the largest field with a long wait before it.
    namespace Bots = Cragspire::BotSystem;
    const float seconds = call.arguments.Seconds();
    const auto wantedDuels = static_cast<int>(call.arguments.NumberOr(1));
    Engine::World& world = call.session.GetWorld();
    const Engine::Ref<Bots::BotSpawner> spawner = world.Find<Bots::BotSpawner>();
    const auto* manager = world.Find<Duels::TableManager>();
    if (!spawner || !manager) throw std::runtime_error("there are no tables with bots in " + world.SceneName());

    HallRecord record;
    struct Seen {
        bool isDuelling = false, isHumanThere = false;
    };
    // Entry i belongs to table i of the manager. The size is taken once, so the manager must not
    // drop tables during the watch.
    std::vector<Seen> tables(manager->Tables().size());
    // The bot's address serves as a key only and is not followed.
    std::map<const Bots::Bot*, std::pair<int, float>> bots;  // Wins so far, and seconds on the chair.
    // Cut to whole frames: at 0.015625 s a frame, 1 s gives 64. The loop runs its full length even
    // when enough duels have ended.
    for (int frames = static_cast<int>(seconds / call.session.FrameTime()); frames > 0; --frames) {
        call.session.Frame();
        for (size_t i = 0; i < tables.size(); ++i) {
            const Duels::TableGameController& duel = manager->Tables()[i]->Duel();
            Seen& seen = tables[i];
            // The exchange yields the last frame's value and stores the new one, so a duel counts
            // on the frame where true turns to false. The human's presence is noted only while a
            // duel runs, and so still describes the duel that has just ended.
            if (std::exchange(seen.isDuelling, duel.IsGameStarted()) && !seen.isDuelling)
                record.botDuels += static_cast<int>(!seen.isHumanThere);
            if (seen.isDuelling) seen.isHumanThere = duel.IsRealPlayer();
        }
        for (const Engine::Ref<Bots::Bot>& bot : spawner->SpawnedBots().Value()) {
            const int now = bot->Object().Get<Bots::LolipopWinCount>().WinCount().Value();
            // A bot comes into the hall with a streak of its own.
            auto& [wins, seat] = bots.try_emplace(bot.Get(), now, 0.0F).first->second;
            const std::string& name = bot->Object().Get<Bots::LolipopWinCount>().BotNickname();
            if (now > wins) record.winners.insert(name);
            // A drop in the count, say from 3 to 0, is a loss. So is dying on a chair, which is
            // why this must come before the seat is updated: it still holds last frame's seconds.
            if (now < wins || (bot->IsDead() && seat > 0)) record.losers.insert(name);
            wins = now;
            // One frame out of the game sets the time back to 0, so the record is the longest
            // unbroken stretch.
            seat = bot->Object().Get<Bots::BotGameTag>().IsInGame ? seat + call.session.FrameTime() : 0;
            record.longestSeat = std::max(record.longestSeat, seat);
        }
    }

    call.answer.Set("bot_duels", record.botDuels);
    call.answer.Set("bots_won", static_cast<int>(record.winners.size()));
    call.answer.Set("bots_lost", static_cast<int>(record.losers.size()));
    call.answer.Set("longest_seat", std::round(record.longestSeat));
    if (record.longestSeat >= SeatLimit) throw std::runtime_error("a bot sat at a table for good");
    if (record.botDuels < wantedDuels)
        throw std::runtime_error(fmt::format("only {} duels between bots ended", record.botDuels));
    if (record.winners.empty() || record.losers.empty()) throw std::runtime_error("no bot won, or none lost");
}

void AddTableState(Session& session, Engine::Json& state) {
    const auto* manager = session.GetWorld().Find<Duels::TableManager>();
    // A scene without a manager gets no "tables" entry at all, rather than an empty one.
    if (!manager) return;
    Engine::Json::Array tables;
    for (const Engine::Ref<Duels::TableController>& table : manager->Tables()) {
        const Duels::LolipopList& lolipops = table->Duel().Lolipops();
        Engine::Json json = Engine::Json::Object();
        // 2 during a duel, 1 while somebody waits, otherwise 0.
        json.Set("sitters", table->IsGameStarted() ? 2 : static_cast<int>(table->IsWaiting()));
        json.Set("lollipops", static_cast<int>(lolipops.size()));
        json.Set("poisoned", static_cast<int>(std::ranges::count_if(
                                 lolipops, [](const auto& one) { return one->LooksPoisoned(); })));
        tables.push_back(std::move(json));
    }
    state.Set("tables", std::move(tables));
}

}  // namespace

void AddDuelCommands(CommandTable& table) {
    table.Add("duel sit", SitDownToDuel);
    table.Add("duel tap", TapLolipop);
    table.Add("duel watch", WatchHall);
    table.Add("duel lose", [](Call call) { PlayAtTables(call.session, TablePilot::Goal::Lose, std::nullopt); });
    table.AddState(AddTableState);
}

}  // namespace Drive
