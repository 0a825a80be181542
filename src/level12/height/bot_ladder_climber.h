#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {
class Bot;
}

namespace Cragspire::Levels::Level_12 {

/// On a bot of the ladder level: once it has taken its lane, it climbs on until it chooses to jump off, or until it
/// nears the top, where it jumps for certain. Its searched path ends at the ladder's foot and would leave it hanging.
class BotLadderClimber final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the bots have been steered.
    int ExecutionOrder() const override;
    void Update() override;

private:
    Ref<BotSystem::Bot> _bot;
    float _jumpBelowTop = 40;  ///< Metres under the end height at which it lets go.
};

}  // namespace Cragspire::Levels::Level_12
