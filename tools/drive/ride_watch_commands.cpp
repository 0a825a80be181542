#include <deque>
#include <map>

#include "bots/course/course_route.h"
#include "bots/spawning/bot_spawner.h"
#include "bots/zones/moving_platform_zones.h"
#include "tools/drive/commands.h"
#include "tools/drive/death_watch.h"

namespace Drive {
namespace {

namespace Bots = Cragspire::BotSystem;

/// The markers of the ferry rides that the course lays out, from the wait by the near stop to the step off at the far
/// one. Each maps to whether it is that last step.
std::map<const Bots::TargetPoint*, bool> FindRides(Engine::World& world) {
    std::map<const Bots::TargetPoint*, bool> rides;
    auto* route = world.Find<Bots::CourseRoute>();
    if (!route) throw std::runtime_error("there is no course for bots in " + world.SceneName());
    for (const Engine::Ref<Bots::TargetPoint>& entry : route->Entries()) {
        for (const Engine::Ref<Bots::TargetPoint>& marker : entry->points) {
            const auto* step = marker->Object().Find<Bots::CourseStep>();
            if (step && step->ride) rides[marker.Get()] = marker == step->ride->data.ExitPlatformPoint;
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
        DeathWatch deaths;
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
        while (bots.size() < spawned.size()) bots.emplace_back().deaths.Listen(*spawned[bots.size() - 1]);
        for (size_t i = 0; i < spawned.size(); ++i) {
            const Bots::Bot& bot = *spawned[i];
            auto* route = bot.ComponentsContainer().TryResolve<Bots::IDestinationPoint>();
            const Bots::TargetPoint* marker = route ? route->GetCurrentTargetData().GetTargetPoint() : nullptr;
            Seen& seen = bots[i];
            const auto was = markers.find(seen.marker);
            const bool wasAlive = seen.deaths.IsAlive();
            const std::optional<Death> death = seen.deaths.Watch(bot);
            // One that was sent away goes wherever it is.
            if (death && IsMishap(death->cause) && was != markers.end()) ++deaths[seen.marker->Object().Name()];
            if (wasAlive && seen.deaths.IsAlive() && was != markers.end() && was->second && !markers.contains(marker))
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

}  // namespace

void AddRideWatchCommands(CommandTable& table) {
    table.Add("bots rides", WatchRides);
}

}  // namespace Drive
