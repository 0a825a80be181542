#include "core/contracts/game_state.h"
#include "levels/checkpoint/prize_chest.h"
#include "special_levels/glass/glass_bridge.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using Cragspire::Levels::Level_9::GlassPair;

/// Crosses the bridge knowing no more than a player: it takes the left pane of each pair, unless that one is gone.
class GlassPilot final : public Pilot {
public:
    GlassPilot(Engine::World& world, std::optional<int> lastPair)
        : _pairs(world.FindAll<GlassPair>()),
          _level(world.Find<Cragspire::Levels::IGameState>()),
          _goal(world.Find<Cragspire::Prize_Chest>(Engine::Include::Inactive)->Object().Parent()),
          _lastPair(lastPair) {}

    bool Fly(Player& player, Controls& controls) override {
        if (_level->IsGameEnd()) return true;
        controls.LookAlong(Engine::Axis::Forward);
        // It sets off anew if somebody else breaks the pane that it was making for.
        if (_runner && player.isGrounded() && !_target->IsActiveSelf()) _runner.reset();
        if (!_runner) {
            _pair = static_cast<size_t>(std::ranges::count_if(
                _pairs, [&](const GlassPair* pair) { return pair->Object().Position().z < player.position().z + 2; }));
            if (_lastPair && std::cmp_greater_equal(_pair, *_lastPair)) return true;
            _target = _pair < _pairs.size() ? Engine::Ref(Guess(*_pairs[_pair])) : _goal;
            _runner.emplace(
                Cragspire::Levels::RouteStep{.action = Cragspire::Levels::RouteAction::Walk, .anchor = _target},
                player);
        }
        auto input = _runner->Tick();
        if (!input) {
            _runner.reset();
            return false;
        }
        // A false pane is no floor to feel for, so the take-off is the edge underfoot.
        const Engine::Vec3 ahead = player.position() + Engine::Normalized(input->move) * 0.5F;
        input->jump = player.isGrounded() && !Engine::Shared<Engine::Physics>().Raycast(ahead, -Engine::Axis::Up, 2,
                                                                                        {.ignored = &player.Object()});
        controls.Follow(*input);
        return false;
    }

    std::string Where() const override { return fmt::format("pair {} of the bridge", _pair + 1); }

private:
    static Engine::SceneObject& Guess(const GlassPair& pair) {
        Engine::SceneObject& left = pair.Panes().front()->Object();
        return left.IsActiveSelf() ? left : pair.Panes().back()->Object();
    }

    std::vector<GlassPair*> _pairs;
    Engine::Ref<Cragspire::Levels::IGameState> _level;
    Engine::Ref<Engine::SceneObject> _goal;
    std::optional<int> _lastPair;  ///< Counted from 1.
    size_t _pair = 0;
    Engine::Ref<Engine::SceneObject> _target;
    std::optional<Cragspire::Levels::StepRunner> _runner;
};

}  // namespace

std::unique_ptr<Pilot> MakeGlassPilot(Engine::World& world, std::optional<int> savePoint) {
    return world.Find<GlassPair>() ? std::make_unique<GlassPilot>(world, savePoint) : nullptr;
}

}  // namespace Drive
