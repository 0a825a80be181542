#include <deque>
#include <map>

#include "bots/core/core_add_ons.h"
#include "bots/course/course_guide.h"
#include "bots/course/course_route.h"
#include "bots/course/course_zones.h"
#include "bots/jumps/zone_link.h"
#include "bots/looks/bot_view.h"
#include "bots/spawning/bot_spawner.h"
#include "bots/utils/debug_log.h"
#include "bots/zones/moving_platform_zones.h"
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

/// Tells why a bot died: in a dead zone, by giving up on a step, or else because it was told to leave.
class DeathCause {
public:
    void Listen(Bots::Bot& bot) {
        if (auto* zone = bot.Object().Find<Cragspire::DeadZoneTriggerHandler>())
            zone->OnZoneEnter.Subscribe(_listening, [this] { _touchedDeadZone = true; });
    }

    bool IsAlive() const { return _isAlive; }

    /// Call it after each frame: the cause, if the bot died in it.
    std::optional<std::string> Watch(const Bots::Bot& bot) {
        std::optional<std::string> cause;
        if (std::exchange(_isAlive, !bot.IsDead()) && !_isAlive) {
            const auto* guide = bot.Options().Find<Bots::CourseGuide>();
            cause = _touchedDeadZone ? "dead zone" : guide && guide->HasGivenUp() ? "gave up" : "left";
        }
        if (_isAlive) _touchedDeadZone = false;
        return cause;
    }

private:
    Engine::Lifetime _listening;
    bool _isAlive = false;
    bool _touchedDeadZone = false;
};

/// What one bot has been seen to do.
class BotRecord {
public:
    int entriesPassed = 0;
    float longestStand = 0;  ///< Seconds.

    void Listen(Bots::Bot& bot) {
        _bot = bot;
        _cause.Listen(bot);
    }

    /// Call it after each frame. It puts a death in `log`, under the place where it happened and its cause.
    void Watch(float frameTime, DeathLog& log) {
        const Bots::Bot& bot = *_bot;
        const auto* route =
            dynamic_cast<Bots::DestinationPoint*>(bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>());
        const int entry = route ? route->CurrentIndex() : 0;
        const bool wasAlive = _cause.IsAlive();
        const int count = DeathCount(bot);
        if (const std::optional<std::string> cause = _cause.Watch(bot)) {
            if (*cause != "left") ++log.byPlace[Place(bot, entry)];
            DeathTally& tally = log.byCause[*cause];
            ++tally.deaths;
            tally.counted += count - _count;
        } else if (wasAlive && entry != _entry) {
            ++entriesPassed;
        }
        _entry = entry;
        _count = count;

        _secondsThere += frameTime;
        if (!_cause.IsAlive() || Engine::Distance(_spot, bot.Object().Position()) > StandingRadius) {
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
    DeathCause _cause;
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

/// The markers of the rides from firm floor onto a ferry and off at its far stop: a run of boarding steps onto one
/// ferry, after anything but another boarding, and the step that leaves it. Each maps to whether it leaves.
std::map<const Bots::TargetPoint*, bool> FindRides(Engine::World& world) {
    using Cragspire::Levels::RouteAction;
    std::map<const Bots::TargetPoint*, bool> rides;
    auto* route = world.Find<Bots::CourseRoute>();
    if (!route) throw std::runtime_error("there is no course for bots in " + world.SceneName());
    for (const Engine::Ref<Bots::TargetPoint>& entry : route->Entries()) {
        const auto stepOf = [&](size_t i) { return &entry->points[i]->Object().Get<Bots::CourseStep>().step; };
        for (size_t first = 0; first < entry->points.size(); ++first) {
            const Cragspire::Levels::RouteStep* boarding = stepOf(first);
            if (boarding->action != RouteAction::Board || !Bots::FindFerry(*boarding)) continue;
            if (first > 0 && stepOf(first - 1)->action == RouteAction::Board) continue;
            size_t leave = first + 1;
            while (leave < entry->points.size() && stepOf(leave)->action == RouteAction::Board &&
                   stepOf(leave)->anchor == boarding->anchor)
                ++leave;
            if (leave == entry->points.size() || stepOf(leave)->action != RouteAction::Leave) continue;
            for (size_t i = first; i <= leave; ++i) rides[entry->points[i].Get()] = i == leave;
        }
    }
    return rides;
}

/// Which flag zone of a ferry a bot answers to: a stop that holds it until the ferry is in, or the seat on board, which
/// keeps its flags until the ferry comes to a stop.
enum class Hold { None, AtStop, OnBoard };

Hold HoldOf(const Bots::Bot& bot) {
    const auto* sensor = bot.Object().FindInChildren<Bots::ZoneHandler>(Engine::Include::Inactive);
    const Bots::IZone* zone = sensor ? sensor->CurrentZone() : nullptr;
    if (dynamic_cast<const Bots::MovingPlatformZone*>(zone))
        return bot.ControlFlags.CanMove ? Hold::None : Hold::AtStop;
    return dynamic_cast<const Bots::MovingPlatformTarget*>(zone) ? Hold::OnBoard : Hold::None;
}

/// bots rides SECONDS [RIDES]
void WatchRides(Call call) {
    const float seconds = call.arguments.Seconds();
    const auto wantedRides = static_cast<int>(call.arguments.NumberOr(1));
    const Engine::Ref<Bots::BotSpawner> spawner = call.session.GetWorld().Find<Bots::BotSpawner>();
    const std::map<const Bots::TargetPoint*, bool> markers = FindRides(call.session.GetWorld());

    struct Seen {
        const Bots::TargetPoint* marker = nullptr;
        DeathCause cause;
        Hold hold = Hold::None;
    };
    // Each listens to its bot, so none may move.
    std::deque<Seen> bots;
    int rides = 0;
    std::map<Hold, int> holds;
    std::map<std::string, int> deaths;
    for (int frames = static_cast<int>(seconds / call.session.FrameTime()); frames > 0; --frames) {
        call.session.Frame();
        const Bots::BotSpawner::BotList& spawned = spawner->SpawnedBots().Value();
        while (bots.size() < spawned.size()) bots.emplace_back().cause.Listen(*spawned[bots.size() - 1]);
        for (size_t i = 0; i < spawned.size(); ++i) {
            const Bots::Bot& bot = *spawned[i];
            auto* route = bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>();
            const Bots::TargetPoint* marker = route ? route->GetCurrentTargetData().GetTargetPoint() : nullptr;
            Seen& seen = bots[i];
            const auto was = markers.find(seen.marker);
            const bool wasAlive = seen.cause.IsAlive();
            const std::optional<std::string> cause = seen.cause.Watch(bot);
            // One that was told to leave goes wherever it is.
            if (cause && *cause != "left" && was != markers.end()) ++deaths[seen.marker->Object().Name()];
            if (wasAlive && seen.cause.IsAlive() && was != markers.end() && was->second && !markers.contains(marker))
                ++rides;
            seen.marker = marker;
            const Hold hold = HoldOf(bot);
            if (hold != Hold::None && std::exchange(seen.hold, hold) != hold) ++holds[hold];
            seen.hold = hold;
        }
    }

    Engine::Json places = Engine::Json::Object();
    for (const auto& [place, count] : deaths) places.Set(place, count);
    call.answer.Set("rides", rides);
    call.answer.Set("held_at_stops", holds[Hold::AtStop]);
    call.answer.Set("seated", holds[Hold::OnBoard]);
    call.answer.Set("deaths", std::move(places));
    std::vector<std::string> where;
    for (const auto& [place, count] : deaths) where.push_back(fmt::format("{} at \"{}\"", count, place));
    if (!where.empty())
        throw std::runtime_error(fmt::format("bots died on the rides, {}, in {} rides", fmt::join(where, ", "), rides));
    if (rides < wantedRides) throw std::runtime_error(fmt::format("only {} rides ended", rides));
    // The stops keep the bots that wait from setting off while the ferry is away, and the seat its riders.
    if (rides > 0 && holds[Hold::AtStop] == 0) throw std::runtime_error("no bot was held at a stop for the ferry");
    if (rides > 0 && holds[Hold::OnBoard] == 0) throw std::runtime_error("no rider took a seat on a ferry");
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
    table.Add("bots rides", WatchRides);
    table.AddState(AddBotState);
}

}  // namespace Drive
