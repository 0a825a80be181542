#pragma once

// The floor's zones for bots.

#include "bots/zones/zone_handler.h"
#include "levels/spawned_effect.h"

namespace Engine {
class AnimatorController;
}

namespace Cragspire::Levels::ChangeColor {
class ChangeColorGameController;
}

namespace Cragspire::BotSystem {

class DestinationPointHolderColorBlocks;

/// At the way out of the spawn: holds the bots that come while tiles are missing, until all are back.
class ColorBlockCanMoveOutSpawn final : public Component, public IInteractionZone {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Interact(Bot& bot) override;

private:
    void ReleaseAll();

    Ref<Levels::ChangeColor::ChangeColorGameController> _gameController;
    std::vector<Ref<Bot>> _bots;
};

/// Lets the bots that enter jump, or not.
class CanJumpZone final : public Component, public IInteractionZone {
public:
    void Describe(Fields& fields) override;
    void Interact(Bot& bot) override { bot.ControlFlags.CanJump = _canJump; }

private:
    bool _canJump = false;
};

/// Beyond the floor: the bots that enter no longer heed the calls, and make for the end.
class ColorBLocksEndZone final : public Component, public IInteractionZone {
public:
    void Interact(Bot& bot) override;
};

/// On the far stage: a bot that got across turns the way the stage faces and cheers for a while, then leaves in a puff
/// and comes back at the start as a newcomer, with a route of its own again. So the crowd keeps playing instead of
/// piling up at the end.
class ColorBlocksWinnerStage final : public Component, public IInteractionZone {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override { _leaveEffect.Destroy(); }
    void Interact(Bot& bot) override;

private:
    Task<> Celebrate(Ref<Bot> bot);

    Ref<DestinationPointHolderColorBlocks> _destinations;
    Ref<AnimatorController> _cheerController;
    Vec2 _cheerTime{4, 7};  ///< Seconds, the least and the most.
    Levels::SpawnedEffect _leaveEffect;
};

}  // namespace Cragspire::BotSystem
