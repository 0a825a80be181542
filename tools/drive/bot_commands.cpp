#include <deque>
#include <map>

#include "bots/core/core_add_ons.h"
#include "bots/course/course_guide.h"
#include "bots/jumps/zone_link.h"
#include "bots/looks/bot_view.h"
#include "bots/spawning/bot_spawner.h"
#include "bots/utils/debug_log.h"
#include "levels/player/dead_zone.h"
#include "tools/drive/commands.h"
#include "tools/drive/player_commands.h"

namespace Drive {
namespace {

namespace Bots = Cragspire::BotSystem;

Bots::BotSpawner::BotList SpawnedBots(Session& session) {
    const auto* spawner = session.GetWorld().Find<Bots::BotSpawner>(Engine::Include::Inactive);
    return spawner ? spawner->SpawnedBots().Value() : Bots::BotSpawner::BotList();
}

std::string Nickname(const Bots::Bot& bot) {
    const auto* view = bot.Object().Find<Bots::BotNicknameView>();
    return view ? view->CurrentNickname : bot.Object().Name();
}

void AddBotState(Session& session, Engine::Json& state) {
    Engine::Json::Array bots;
    for (const Engine::Ref<Bots::Bot>& bot : SpawnedBots(session)) {
        Engine::Json json = Engine::Json::Object();
        json.Set("name", Nickname(*bot));
        json.Set("position", RoundedVector(bot->Object().Position()));
        json.Set("alive", !bot->IsDead());
        bots.push_back(std::move(json));
    }
    state.Set("bots", std::move(bots));
}

/// The deaths of one cause, and how many of them went toward a bot's limit.
struct DeathTally {
    int deaths = 0;
    int counted = 0;
};

/// Every death seen, by place and by cause.
struct DeathLog {
    std::map<std::string, int> byPlace;
    std::map<std::string, DeathTally> byCause{{"dead zone", {}}, {"gave up", {}}, {"left", {}}};
};

/// What one bot has been seen to do.
class BotRecord {
public:
    int entriesPassed = 0;
    float longestStand = 0;  ///< Seconds.

    /// Hears of the dead zones that this bot touches.
    void Listen(Bots::Bot& bot) {
        _bot = bot;
        if (auto* zone = bot.Object().Find<Cragspire::DeadZoneTriggerHandler>())
            zone->OnZoneEnter.Subscribe(_listening, [this] { _touchedDeadZone = true; });
    }

    /// Call it after each frame. It puts a death in `log`, under the place where it happened and its cause.
    void Watch(float frameTime, DeathLog& log) {
        const Bots::Bot& bot = *_bot;
        const auto* route =
            dynamic_cast<Bots::DestinationPoint*>(bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>());
        const int entry = route ? route->CurrentIndex() : 0;
        const bool wasAlive = std::exchange(_isAlive, !bot.IsDead());
        const int count = DeathCount(bot);
        if (wasAlive && _isAlive && entry != _entry) ++entriesPassed;
        if (wasAlive && !_isAlive) {
            const auto* guide = bot.Options().Find<Bots::CourseGuide>();
            const bool hasGivenUp = !_touchedDeadZone && guide && guide->HasGivenUp();
            if (_touchedDeadZone || hasGivenUp) ++log.byPlace[Place(bot, entry)];
            DeathTally& tally = log.byCause[_touchedDeadZone ? "dead zone" : hasGivenUp ? "gave up" : "left"];
            ++tally.deaths;
            tally.counted += count - _count;
        }
        if (_isAlive) _touchedDeadZone = false;
        _entry = entry;
        _count = count;

        _secondsThere += frameTime;
        if (!_isAlive || Engine::Distance(_spot, bot.Object().Position()) > StandingRadius) {
            _spot = bot.Object().Position();
            _secondsThere = 0;
        }
        longestStand = std::max(longestStand, _secondsThere);
    }

private:
    static constexpr float StandingRadius = 1.5F;  ///< Metres.

    static std::string Place(const Bots::Bot& bot, int entry) {
        const auto* guide = bot.Options().Find<Bots::CourseGuide>();
        return fmt::format("{:02} {}", entry, guide && guide->CurrentStep() ? guide->CurrentStep()->step.text : "");
    }

    static int DeathCount(const Bots::Bot& bot) {
        const auto* deaths = bot.Properties().Find<Bots::DeadCountProperty>();
        return deaths ? deaths->Count : 0;
    }

    Engine::Ref<Bots::Bot> _bot;
    Engine::Lifetime _listening;
    bool _isAlive = false;
    bool _touchedDeadZone = false;
    int _entry = 0;
    int _count = 0;
    Engine::Vec3 _spot{0};
    float _secondsThere = 0;
};

/// bots watch SECONDS [BOTS ENTRIES]
void WatchBots(Call call) {
    constexpr float StuckTime = 30;  // Seconds.
    const float seconds = call.arguments.Seconds();
    const auto wantedBots = static_cast<int>(call.arguments.NumberOr(0));
    const auto wantedEntries = static_cast<int>(call.arguments.NumberOr(0));
    const Engine::Ref<Bots::BotSpawner> spawner = call.session.GetWorld().Find<Bots::BotSpawner>();

    // Each record listens to its bot, so none may move.
    std::deque<BotRecord> records;
    DeathLog deaths;
    for (int frames = static_cast<int>(seconds / call.session.FrameTime()); frames > 0; --frames) {
        call.session.Frame();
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
    Engine::Json causes = Engine::Json::Object();
    for (const auto& [cause, tally] : deaths.byCause) {
        Engine::Json json = Engine::Json::Object();
        json.Set("deaths", tally.deaths);
        json.Set("counted", tally.counted);
        causes.Set(cause, std::move(json));
    }
    call.answer.Set("passed", std::move(passed));
    call.answer.Set("longest_stand", std::round(longestStand));
    call.answer.Set("deaths", std::move(places));
    call.answer.Set("causes", std::move(causes));

    if (longestStand >= StuckTime) throw std::runtime_error("a bot was stuck");
    // Only a fall or a hazard brings a bot nearer to being sent back to the player.
    if (const DeathTally& gaveUp = deaths.byCause["gave up"]; gaveUp.counted > 0)
        throw std::runtime_error(
            fmt::format("{} of {} bots that gave up had it counted as a death", gaveUp.counted, gaveUp.deaths));
    const auto able =
        std::ranges::count_if(records, [&](const BotRecord& record) { return record.entriesPassed >= wantedEntries; });
    if (able < wantedBots)
        throw std::runtime_error(fmt::format("only {} bots passed {} entries of their route", able, wantedEntries));
}

void CheckLinks(Call call) {
    std::vector<Bots::ZoneLink*> links = call.session.GetWorld().FindAll<Bots::ZoneLink>();
    call.answer.Set("links", static_cast<int>(links.size()));
    std::erase_if(links, [](const Bots::ZoneLink* link) { return link->IsActive(); });
    if (links.empty()) return;
    Bots::LogEach(
        links, [](const Bots::ZoneLink* link) { return link->Object().Path(); }, "These links do not connect:");
    throw std::runtime_error(
        fmt::format("{} links do not connect, the first being {}", links.size(), links[0]->Object().Path()));
}

}  // namespace

void AddBotCommands(CommandTable& table) {
    table.Add("bots watch", WatchBots);
    table.Add("bots links", CheckLinks);
    table.AddState(AddBotState);
}

}  // namespace Drive
