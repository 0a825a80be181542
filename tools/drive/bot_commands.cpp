/*
 * Adds the spawned bots and the navigation to the reported state, and checks on command that the
 * level's zone links connect. The state part copes with a level that has no spawner or path
 * finder, while the link check throws on the first run that finds a link inactive.
 */
#include "bots/jumps/zone_link.h"
#include "bots/looks/bot_view.h"
#include "bots/spawning/bot_spawner.h"
#include "bots/utils/debug_log.h"
#include "engine/navigation/path_finder.h"
#include "tools/drive/commands.h"
#include "tools/drive/player_commands.h"

namespace Drive {
namespace {

namespace Bots = Cragspire::BotSystem;

Bots::BotSpawner::BotList SpawnedBots(Session& session) {
    const auto* spawner = session.GetWorld().Find<Bots::BotSpawner>(Engine::Include::Inactive);
    // No spawner gives an empty list, so the state then holds an empty array of bots.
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
    const Engine::PathFinder* finder = Engine::PathFinder::Current();
    // A default `Json` means there is no path finder, which differs from one that has not scanned
    // yet.
    state.Set("navigation", finder ? Engine::Json::Object{{"baked", finder->IsScanned()}} : Engine::Json());
}

void CheckLinks(Call call) {
    std::vector<Bots::ZoneLink*> links = call.session.GetWorld().FindAll<Bots::ZoneLink>();
    // Set before the connected links are erased, so it is the total. With 12 links of which 2 are
    // inactive, the answer holds 12 and the error speaks of 2.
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
    table.Add("bots links", CheckLinks);
    table.AddState(AddBotState);
}

}  // namespace Drive
