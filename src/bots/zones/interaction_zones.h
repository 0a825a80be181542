#pragma once

#include "bots/routes/target_point.h"
#include "bots/zones/zone_handler.h"

namespace Cragspire::BotSystem {

/// Counts as the arrival of a bot that heads for `currentPoint`.
class ForceNextPointInteractionZone final : public Component, public IInteractionZone {
public:
    Ref<TargetPoint> currentPoint;

    void Describe(Fields& fields) override;
    void Interact(Bot& bot) override;
};

/// A bot that enters soon stops, stands a while and is gone.
class LeaveZone final : public Component, public IInteractionZone {
public:
    void Describe(Fields& fields) override;
    void Interact(Bot& bot) override { Start(Retire(bot)); }

private:
    Task<> Retire(Ref<Bot> bot);

    Vec2 _delayBeforeStop{0};  ///< Seconds.
    Vec2 _leaveDelay{0};       ///< Seconds of standing.
};

/// A bot that enters searches its path anew.
class RecalculatePathZone final : public Component, public IInteractionZone {
public:
    void Interact(Bot& bot) override;
};

}  // namespace Cragspire::BotSystem
