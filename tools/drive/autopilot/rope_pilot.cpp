/*
 * Turns the decks of the pier into a list of jump steps and runs them one at a time, ending at the
 * chest's parent. Each frame first decides on a hop from the rope's angle and speed, then lets the
 * current step runner give its input. When a runner ends, the step index moves on and a later
 * frame begins the next step.
 */
#include "engine/physics/collider.h"
#include "levels/checkpoint/prize_chest.h"
#include "special_levels/rope/rope_level_controller.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using Cragspire::Levels::Rope::RopeLevelController;

/// Goes from deck to deck of the pier. It hops whenever the rope is about to pass, and takes a gap just after that.
class RopePilot final : public Pilot {
public:
    RopePilot(Engine::World& world, RopeLevelController& rope)
        : _rope(rope), _chest(world.Find<Cragspire::Prize_Chest>(Engine::Include::Inactive)) {
        using Cragspire::Levels::RouteAction;
        constexpr float Sill = 1.3F;  // Metres kept from a deck's ends.
        for (const auto& deck : Engine::Ref(world.FindObject("Pier/Decks"))->Children()) {
            // A deck 10 m long gives a reach of 3.7: one timed step to z -3.7 from its middle,
            // across the gap, and an untimed one to +3.7.
            const float reach = deck->Get<Engine::BoxCollider>().Size().z / 2 - Sill;
            _route.push_back({.action = RouteAction::Jump, .isTimed = true, .anchor = *deck, .offset = {0, 0, -reach}});
            _route.push_back({.action = RouteAction::Jump, .anchor = *deck, .offset = {0, 0, reach}});
        }
        _route.push_back({.action = RouteAction::Jump, .anchor = _chest->Object().Parent()});
    }

    bool Fly(Player& player, Controls& controls) override {
        if (!_chest->Object().IsActiveSelf()) return true;
        controls.LookAlong(Engine::Axis::Forward);
        const float height = player.position().y - player.height() / 2 - _route.front().Target().y;
        // This comes before the wait for a gap below, so the rope is also hopped while standing.
        // The speed test keeps it from pressing again on the way up.
        if (SecondsToRope() < 0.28F && height < 1.2F && player.verticalSpeed() <= 0) controls.Press("Space");

        if (!_runner && !BeginStep(player)) return false;
        if (const auto input = _runner->Tick()) {
            controls.Follow(*input);
        } else {
            _runner.reset();
            // The index stays on the last step, which is repeated until the chest's object goes
            // inactive.
            _step = std::min(_step + 1, _route.size() - 1);
        }
        return false;
    }

    std::string Where() const override { return fmt::format("deck {} of the pier", _step / 2 + 1); }

private:
    bool BeginStep(Player& player) {
        while (_step + 1 < _route.size() && _route[_step].Target().z < player.position().z) ++_step;
        // Must stay below one full turn, or the wait would never end. At 180 degrees a second a
        // turn takes 2 s and the limit is 1.25 s; at 120 it would be 2.25 s and is cut to 1.6 s.
        const float timeForGap = std::min(1.6F, 360 / _rope->Speed() - 0.75F);
        if (_route[_step].isTimed && !(player.isGrounded() && SecondsToRope() > timeForGap)) return false;
        _runner.emplace(_route[_step], player);
        return true;
    }

    /// Until it is at its lowest, which is when its object is upright.
    float SecondsToRope() const {
        const Engine::Vec3 up = _rope->RopeObject().Up();
        // Adding 360 before the remainder keeps the angle positive: 10 degrees past upright gives
        // 350 still to go, not -10.
        return std::fmod(360 + glm::degrees(std::atan2(up.x, up.y)), 360.0F) / _rope->Speed();
    }

    Engine::Ref<RopeLevelController> _rope;
    Engine::Ref<Cragspire::Prize_Chest> _chest;
    std::vector<Cragspire::Levels::RouteStep> _route;
    size_t _step = 0;
    std::optional<Cragspire::Levels::StepRunner> _runner;
};

}  // namespace

std::unique_ptr<Pilot> MakeRopePilot(Engine::World& world, std::optional<int> /*savePoint*/) {
    RopeLevelController* rope = world.Find<RopeLevelController>();
    return rope ? std::make_unique<RopePilot>(world, *rope) : nullptr;
}

}  // namespace Drive
