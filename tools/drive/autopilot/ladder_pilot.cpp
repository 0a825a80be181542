#include "character/climbing/ladder.h"
#include "character/states/player_states.h"
#include "level12/data/level12_data_holder.h"
#include "level12/reward/height_reward.h"
#include "tools/drive/autopilot/pilots.h"

namespace Drive {
namespace {

using Cragspire::Levels::Level_12::HeightReward;
using Cragspire::Levels::Level_12::Level12DataHolder;

/// On the ladder level one climb is the whole of a goal: to the nearest lane, up it to a height (metres, or near the
/// top), a jump off, the fall, and the payout on the meadow.
class LadderPilot final : public Pilot {
public:
    LadderPilot(Engine::World& world, HeightReward& reward, std::optional<int> metres)
        : _reward(reward),
          _ladders(world.FindAll<Cragspire::Ladder>()),
          _height(metres ? static_cast<float>(*metres)
                         : Level12DataHolder::EndHeight() - Level12DataHolder::GroundHeight() - 60) {}

    bool Fly(Player& player, Controls& controls) override {
        const float height = player.position().y - player.height() / 2 - Level12DataHolder::GroundHeight();
        const bool isOnLadder = player.states->IsCurrentOfType<Cragspire::LadderPlayerState>();
        switch (_phase) {
            case Phase::Approach:
                if (isOnLadder) return Next(Phase::Climb);
                return Approach(player, controls), false;
            case Phase::Climb:
                if (!isOnLadder) return Next(Phase::Approach);
                if (height < _height) return controls.Stick({0, 1}), false;
                controls.Press("Space");
                return Next(Phase::Fall);
            case Phase::Fall:
                if (isOnLadder) return controls.Press("Space"), false;
                // As a player would, it steers back towards the spire on the way down, but not into a ladder.
                if (!player.isGrounded() && Engine::Length(Engine::Horizontal(player.position())) > FarOut)
                    Approach(player, controls);
                return player.isGrounded() && !_reward->IsActive();
        }
        return false;
    }

    std::string Where() const override {
        constexpr const char* Names[] = {"the way to a ladder", "the climb", "the fall to the meadow"};
        return Names[static_cast<int>(_phase)];
    }
    float Patience() const override { return 600; }

private:
    enum class Phase { Approach, Climb, Fall };
    static constexpr float FarOut = 60;  ///< Metres from the spire's axis beyond which a fall is steered back.

    bool Next(Phase phase) {
        _phase = phase;
        return false;
    }

    void Approach(Player& player, Controls& controls) {
        const Cragspire::Ladder* nearest = nullptr;
        for (const Cragspire::Ladder* ladder : _ladders) {
            if (!nearest || Engine::Distance(ladder->Object().Position(), player.position()) <
                                Engine::Distance(nearest->Object().Position(), player.position()))
                nearest = ladder;
        }
        if (!nearest) return;
        const Engine::Vec3 to = Engine::Horizontal(nearest->Object().Position() - player.position());
        controls.LookAlong(Engine::Normalized(to));
        controls.Move(Engine::Normalized(to));
    }

    Engine::Ref<HeightReward> _reward;
    std::vector<Cragspire::Ladder*> _ladders;
    float _height;
    Phase _phase = Phase::Approach;
};

}  // namespace

std::unique_ptr<Pilot> MakeLadderPilot(Engine::World& world, std::optional<int> metres) {
    HeightReward* reward = world.Find<HeightReward>();
    return reward ? std::make_unique<LadderPilot>(world, *reward, metres) : nullptr;
}

}  // namespace Drive
