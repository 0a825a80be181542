#pragma once

#include "bots/brain/bot_states.h"
#include "bots/brain/dead_handler.h"
#include "bots/brain/path_states.h"
#include "bots/spawning/bot_spawner.h"
#include "tests/levels/level_test.h"

namespace Cragspire::BotSystem {

/// A level with bots on a small yard of their own, far from the player. Its floor's top is at height 0, from z = -5
/// to 45.
class BotTest : public LevelTest {
protected:
    static constexpr float YardX = 100;

    /// A bot that always wants to move, and one that never does anything by itself.
    static constexpr const char* Eager =
        R"("_overrideActions": true, "_commandsHolder": {"Commands": [{"Command": {"type": "MoveCommand"}, "Weight": 1}]})";
    static constexpr const char* Inert = R"("_overrideActions": true)";

    /// `objects`, which starts with a comma, goes into the yard beside the markers "Start" and "Goal" (z = 40).
    /// `members` replaces the source of routes.
    void Play(const std::string& spawner, const std::string& objects = "", const std::string& members = "") {
        const std::string route =
            R"("DestinationPointHolderCourse": {"_resetProgressOnDead": true, "_endPoints": ["Start", "Goal"]})";
        AddTower(
            "Yard",
            fmt::format(R"("children": [{{"template": "bots/spawner", "with": {{"count": 1}}, "position": [{}, 0, 0],
            "PathFinder": {{"size": [30, 20, 100]}}, "BotSpawner": {{{}}}, {}, "children": [
              {{"name": "Floor", "position": [0, -0.5, 20], "BoxCollider": {{"size": [12, 1, 50]}}}},
              {{"name": "Start", "TargetPoint": {{}}}}, {{"name": "Goal", "position": [0, 0, 40], "TargetPoint": {{}}}} {}]}}])",
                        YardX, spawner, members.empty() ? route : members, objects));
        Enter("Yard");
    }

    BotSpawner& Spawner() { return The<BotSpawner>(); }
    Bot& TheBot(size_t index = 0) { return *Spawner().SpawnedBots().Value().at(index); }
    SceneObject& Yard(const std::string& path) { return At("Bots/" + path); }
    /// Its feet, in the yard.
    Vec3 Place(size_t index = 0) { return TheBot(index).Object().Position() - Vec3(YardX, 1, 0); }
    void Put(Vec3 place, size_t index = 0) {
        TheBot(index).Get<Player>().SetPositionAndRotation(place + Vec3(YardX, 1.01F, 0), Quat());
        Step(3);
    }
    void Move(size_t index = 0) { TheBot(index).States().EnterIn<MovementState>(); }
    void Kill(size_t index = 0) { TheBot(index).Get<DeadHandler>().Kill(DeathCause::DeadZone); }
    [[nodiscard]] bool Reaches(float z, float limit = 15) {
        return RunUntil([&] { return Place().z > z; }, limit);
    }
};

}  // namespace Cragspire::BotSystem
