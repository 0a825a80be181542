/*
 * Starts a level from whatever scene is current and returns once the player can be controlled,
 * reporting the real time it took. Three waits follow each other, each with its own limit: the
 * running transition, the new one, and the level's start.
 */
#include <chrono>

#include "core/input/player_input_system.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/content.h"
#include "levels/start/start_manager.h"
#include "tools/drive/boot_commands.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

void EnterLevel(Session& session, const Engine::SceneRef& scene) {
    using Cragspire::SceneLoader::TransitionManager;
    constexpr float Limit = 60;  // Seconds; an intro is part of the start.

    Engine::World& world = session.GetWorld();
    if (!world.GetContent().Has(scene)) throw std::runtime_error("there is no scene " + scene.Id());
    if (world.SceneName() == "Init") Boot(session);
    // A transition may still be running, and it has to end before the next one is asked for.
    session.RunUntil([] { return !TransitionManager::Instance()->IsBusy(); }, Limit, "end of the running transition");

    TransitionManager::Instance()->Transition(scene);
    session.RunUntil([] { return !TransitionManager::Instance()->IsBusy(); }, Limit, "level " + scene.Id());
    session.RunUntil(
        [&] {
            const auto* start = world.Find<Cragspire::Levels::StartManager>();
            // Throws from within the wait, so a wrong scene fails at once instead of after the
            // whole limit.
            if (world.SceneName() != scene.Id() || !start) throw std::runtime_error("the level did not start");
            return start->IsDone() && FindService<Cragspire::Input::PlayerInputSystem>(session)->Gameplay.IsEnabled();
        },
        Limit, "control of the player");
}

}  // namespace

void AddLevelCommands(CommandTable& table) {
    table.Add("level", [](Call call) {
        // A steady real clock, since the session's own time is virtual.
        const auto start = std::chrono::steady_clock::now();
        EnterLevel(call.session, Engine::SceneRef(call.arguments.Word()));
        call.answer.Set("real_seconds", std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    });
}

}  // namespace Drive
