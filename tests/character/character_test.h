/*
 * Gives the character tests a real player body under scripted controls. `Play` loads a scene,
 * spawns the body, finds its input and lets it settle; a test then writes to `input`, steps the
 * world or waits with `RunUntil`, and reads `player`. Both pointers belong to the latest `Play`,
 * so references taken from an earlier one must not be kept.
 */
#pragma once

#include <fmt/format.h>

#include "character/register_character.h"
#include "character/states/player_states.h"
#include "core/register_core.h"
#include "tests/support/world_test.h"

namespace Cragspire {

/// Controls that a test sets by hand. A press counts once; the rest is held.
class ScriptedInput : public PlayerInputManager {
public:
    // Read afresh whenever the game asks, so a direction holds until the test changes it.
    Vec3 stick{0};
    Vec3 look{0};
    bool run = false, crouch = false, glide = false, dive = false, swimUp = false, brake = false;
    bool spin = false, pick = false, airDive = false, stomp = false, dash = false, letGo = false;

    using PlayerInputManager::BufferJump;
    // This and the empty `Update` cut off scene fields and real devices, so nothing but the test
    // changes the values.
    void Describe(Fields& /*fields*/) override {}
    void Update() override {}

    Vec3 GetMovementDirection() override { return stick; }
    Vec3 GetLookDirection() override { return look; }
    bool GetRun() override { return run; }
    bool GetRunUp() override { return run; }
    bool GetCrouchAndCrawl() override { return crouch; }
    bool GetGlide() override { return glide; }
    bool GetDive() override { return dive; }
    bool GetSwimUpward() override { return swimUp; }
    bool GetGrindBrake() override { return brake; }
    // Returns the press and clears it in one go, so a second reader gets false. A press that
    // nobody reads stays set and can take effect much later.
    bool GetSpinDown() override { return std::exchange(spin, false); }
    bool GetPickAndDropDown() override { return std::exchange(pick, false); }
    bool GetAirDiveDown() override { return std::exchange(airDive, false); }
    bool GetStompDown() override { return std::exchange(stomp, false); }
    bool GetDashDown() override { return std::exchange(dash, false); }
    bool GetReleaseLedgeDown() override { return std::exchange(letGo, false); }
};

/// The shipped body under scripted controls. With no camera the stick's forward is +z.
class CharacterTest : public WorldTest {
protected:
    /// Its top is at height 0.
    static constexpr const char* Floor =
        R"({"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}})";

    CharacterTest() {
        // All types have to be known before a scene is played, since the JSON names them.
        RegisterCore(registry);
        RegisterCharacter(registry);
        registry.AddAll<ScriptedInput>();
    }

    /// Plays a scene of `objects`, with the player's soles `at` a point, until it has settled.
    void Play(const std::string& objects = Floor, Vec3 at = Vec3(0)) {
        PlayScene("[" + objects + "]");
        player = &Spawn(at);
        input = &player->Object().Get<ScriptedInput>();
        // The body starts 5 mm above the ground and needs these steps to come to rest.
        Step(3);
    }
    // Adds the comma itself, so `objects` must not begin with one.
    void PlayOnFloor(const std::string& objects, Vec3 at = Vec3(0)) { Play(Floor + ("," + objects), at); }

    Player& Spawn(Vec3 at) {
        auto& body = Make(R"({"template": "characters/body", "layer": "Player", "ScriptedInput": {}})",
                          {.position = at + Axis::Up * 1.005F})
                         .Get<Player>();
        body.Build();
        return body;
    }

    // The body's origin is 1 m above its soles; `Spawn` counts on the same height.
    Vec3 Soles() const { return player->Object().Position() - Axis::Up; }
    std::string State() const { return player->states->current()->Name(); }
    // The path must name an object, as the pointer is used without a check.
    SceneObject& Named(std::string_view path) { return *world.FindObject(path); }

    /// Gives the seconds that it took.
    float RunUntil(const std::function<bool()>& isDone, float limit = 5) {
        float time = 0;
        // The condition is tested before the first step, so one that already holds costs no time.
        // On reaching the limit the test is marked as failed but goes on.
        for (; !isDone() && time < limit; time += frameTime) world.Step(frameTime);
        EXPECT_TRUE(isDone()) << "in " << State() << fmt::format(" at {}, {}, {}", Soles().x, Soles().y, Soles().z);
        return time;
    }
    float RunUntilState(const std::string& name, float limit = 5) {
        return RunUntil([&] { return State() == name; }, limit);
    }

    /// Counts the raises of an event.
    int& Count(Event<>& event) {
        // Each count has its own allocation, so the references given out stay valid when the
        // vector grows.
        int& count = *_counts.emplace_back(std::make_unique<int>());
        event.Subscribe(_counting, [&count] { ++count; });
        return count;
    }

    // Null until `Play` has run, as is `input`.
    Player* player = nullptr;
    ScriptedInput* input = nullptr;
    float frameTime = FrameTime;  ///< For `RunUntil`.

private:
    std::vector<std::unique_ptr<int>> _counts;
    // Declared after the counts and so destroyed before them: the subscriptions end while the
    // integers they write to still exist.
    Lifetime _counting;
};

MATCHER_P2(IsNear, expected, tolerance,
           fmt::format("is within {} of {}, {}, {}", tolerance, expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("is {}, {}, {}", arg.x, arg.y, arg.z);
    // The limit itself passes, so a tolerance of 0 asks for an exact match.
    return Distance(arg, expected) <= tolerance;
}

}  // namespace Cragspire
