#include <map>

#include "bots/course/course_guide.h"
#include "bots/jumps/zone_link.h"
#include "bots/looks/bot_view.h"
#include "bots/spawning/bot_spawner.h"
#include "bots/utils/debug_log.h"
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

/// What one bot has been seen to do.
class BotRecord {
public:
    int entriesPassed = 0;
    float longestStand = 0;  ///< Seconds.

    /// Call it after each frame. It counts a death in `deaths`, under the place where it happened.
    void Watch(const Bots::Bot& bot, float frameTime, std::map<std::string, int>& deaths) {
        const auto* route =
            dynamic_cast<Bots::DestinationPoint*>(bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>());
        const int entry = route ? route->CurrentIndex() : 0;
        const bool wasAlive = std::exchange(_isAlive, !bot.IsDead());
        if (wasAlive && _isAlive && entry != _entry) ++entriesPassed;
        if (wasAlive && !_isAlive && !bot.ControlFlags.IsLeaved) ++deaths[Place(bot, entry)];
        _entry = entry;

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

    bool _isAlive = false;
    int _entry = 0;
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

    std::vector<BotRecord> records;
    std::map<std::string, int> deaths;
    for (int frames = static_cast<int>(seconds / call.session.FrameTime()); frames > 0; --frames) {
        call.session.Frame();
        const Bots::BotSpawner::BotList& bots = spawner->SpawnedBots().Value();
        records.resize(bots.size());
        for (size_t i = 0; i < bots.size(); ++i) records[i].Watch(*bots[i], call.session.FrameTime(), deaths);
    }

    Engine::Json::Array passed;
    float longestStand = 0;
    for (const BotRecord& record : records) {
        passed.emplace_back(record.entriesPassed);
        longestStand = std::max(longestStand, record.longestStand);
    }
    Engine::Json places = Engine::Json::Object();
    for (const auto& [place, count] : deaths) places.Set(place, count);
    call.answer.Set("passed", std::move(passed));
    call.answer.Set("longest_stand", std::round(longestStand));
    call.answer.Set("deaths", std::move(places));

    if (longestStand >= StuckTime) throw std::runtime_error("a bot was stuck");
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
