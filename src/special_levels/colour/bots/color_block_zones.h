#pragma once

// The floor's zones for bots.

#include "bots/zones/zone_handler.h"

namespace Cragspire::Levels::ChangeColor {
class ChangeColorGameController;
}

namespace Cragspire::BotSystem {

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

}  // namespace Cragspire::BotSystem
