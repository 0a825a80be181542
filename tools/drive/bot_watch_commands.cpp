/*
 * Runs the game for a given time and judges how its bots get on. After each frame every bot's
 * record compares the bot with what it saw last, counts route entries and standing time, and puts
 * deaths into one log shared by all records. At the end the figures go into the answer, and then
 * the run fails if a bot stood too long, a death was counted wrongly or too few bots got far
 * enough.
 */
#include <deque>
#include <map>

#include "bots/course/course_guide.h"
#include "bots/routes/destination_point.h"
#include "bots/spawning/bot_spawner.h"
#include "tools/drive/commands.h"
#include "tools/drive/death_watch.h"

namespace Drive {
namespace {

namespace Bots = Cragspire::BotSystem;

/// The deaths of one cause, and how many of them went toward a bot's limit.
struct DeathTally {
    int deaths = 0;
    int counted = 0;
};

/// Every death seen, by place and by cause.
struct DeathLog {
    // Holds mishaps only, while `byCause` takes every death, so its sum can be the smaller one.
    std::map<std::string, int> byPlace;
    std::map<std::string, DeathTally> byCause;

    DeathLog() {
        using enum Bots::DeathCause;
        // Filled with zeros beforehand, so that the answer also lists these causes when nobody
        // died of them.
        for (const Bots::DeathCause cause : {DeadZone, Left, Restart, GaveUp}) byCause[NameOf(cause)] = {};
    }
};

/// What one bot has been seen to do.
class BotRecord {
public:
    int entriesPassed = 0;
    float longestStand = 0;  ///< Seconds.

    void Listen(Bots::Bot& bot) {
        // `Watch` reads this reference, so `Listen` has to come first.
        _bot = bot;
        _deaths.Listen(bot);
    }

    /// Call it after each frame. It puts a death in `log`, under the place where it happened and its cause.
    void Watch(float frameTime, DeathLog& log) {
        const Bots::Bot& bot = *_bot;
        const auto* route =
            dynamic_cast<Bots::DestinationPoint*>(bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>());
        const int entry = route ? route->CurrentIndex() : 0;
        // Read before the death watch handles this frame, so that a change of entry counts only
        // for a bot that was alive going into it.
        const bool wasAlive = _deaths.IsAlive();
        if (const std::optional<Death> death = _deaths.Watch(bot)) {
            if (IsMishap(death->cause)) ++log.byPlace[Place(bot, entry)];
            DeathTally& tally = log.byCause[NameOf(death->cause)];
            ++tally.deaths;
            tally.counted += death->counted;
        } else if (wasAlive && entry != _entry) {
            // It counts changes, not distance: going from entry 3 to 5 adds one, and so does going
            // back.
            ++entriesPassed;
        }
        // Also updated in the frame of a death, so a route index that changes in that frame is not
        // taken for progress in the next.
        _entry = entry;

        _secondsThere += frameTime;
        // The spot moves only on a reset, not each frame. A bot pacing to and fro within 1.5 m of
        // it therefore counts as standing, while a slow but steady walk gets out of the radius and
        // starts again from 0. A dead bot gathers no time.
        if (!_deaths.IsAlive() || Engine::Distance(_spot, bot.Object().Position()) > StandingRadius) {
            _spot = bot.Object().Position();
            _secondsThere = 0;
        }
        longestStand = std::max(longestStand, _secondsThere);
    }

private:
    static constexpr float StandingRadius = 1.5F;  ///< Metres.

    static std::string Place(const Bots::Bot& bot, int entry) {
        const auto* guide = bot.Options().Find<Bots::CourseGuide>();
        // Two digits keep the map's text order the same as the route's up to entry 99. Without a
        // guide or a current step only the number and a space remain.
        return fmt::format("{:02} {}", entry, guide && guide->CurrentStep() ? guide->CurrentStep()->step.text : "");
    }

    Engine::Ref<Bots::Bot> _bot;
    DeathWatch _deaths;
    int _entry = 0;
    Engine::Vec3 _spot{0};
    float _secondsThere = 0;
};

Engine::Json Answer(const DeathLog& log) {
    Engine::Json causes = Engine::Json::Object();
    for (const auto& [cause, tally] : log.byCause) {
        Engine::Json json = Engine::Json::Object();
        json.Set("deaths", tally.deaths);
        json.Set("counted", tally.counted);
        causes.Set(cause, std::move(json));
    }
    return causes;
}

/// bots watch SECONDS [BOTS ENTRIES]
void WatchBots(Call call) {
    constexpr float StuckTime = 30;  // Seconds.
    const float seconds = call.arguments.Seconds();
    // Left out, both are 0, and the check on passed entries at the end cannot fail.
    const auto wantedBots = static_cast<int>(call.arguments.NumberOr(0));
    const auto wantedEntries = static_cast<int>(call.arguments.NumberOr(0));
    const Engine::Ref<Bots::BotSpawner> spawner = call.session.GetWorld().Find<Bots::BotSpawner>();

    // Each record listens to its bot, so none may move.
    std::deque<BotRecord> records;
    DeathLog deaths;
    // The time is cut down to whole frames: 10 s at 0.25 s a frame makes 40.
    for (int frames = static_cast<int>(seconds / call.session.FrameTime()); frames > 0; --frames) {
        call.session.Frame();
        // Read anew after each frame, because bots may spawn during the run. Records and bots are
        // paired by index, and a record is never removed.
        const Bots::BotSpawner::BotList& bots = spawner->SpawnedBots().Value();
        while (records.size() < bots.size()) records.emplace_back().Listen(*bots[records.size() - 1]);
        for (BotRecord& record : records) record.Watch(call.session.FrameTime(), deaths);
    }

    Engine::Json::Array passed;
    float longestStand = 0;
    for (const BotRecord& record : records) {
        passed.emplace_back(record.entriesPassed);
        longestStand = std::max(longestStand, record.longestStand);
    }
    Engine::Json places = Engine::Json::Object();
    for (const auto& [place, count] : deaths.byPlace) places.Set(place, count);
    // The answer is filled before the checks below, so the figures are set even when one of them
    // throws.
    call.answer.Set("passed", std::move(passed));
    call.answer.Set("longest_stand", std::round(longestStand));
    call.answer.Set("deaths", std::move(places));
    call.answer.Set("causes", Answer(deaths));

    // Compares the unrounded time: 29.6 s is answered as 30 but does not fail.
    if (longestStand >= StuckTime) throw std::runtime_error("a bot was stuck");
    // Only a fall or a hazard brings a bot nearer to being sent back to the player.
    if (const DeathTally& gaveUp = deaths.byCause[NameOf(Bots::DeathCause::GaveUp)]; gaveUp.counted > 0)
        throw std::runtime_error(
            fmt::format("{} of {} bots that gave up had it counted as a death", gaveUp.counted, gaveUp.deaths));
    // With 0 entries wanted every record qualifies, so the check then only asks that enough bots
    // have spawned.
    const auto able =
        std::ranges::count_if(records, [&](const BotRecord& record) { return record.entriesPassed >= wantedEntries; });
    if (able < wantedBots)
        throw std::runtime_error(fmt::format("only {} bots passed {} entries of their route", able, wantedEntries));
}

}  // namespace

void AddBotWatchCommands(CommandTable& table) {
    table.Add("bots watch", WatchBots);
}

}  // namespace Drive
