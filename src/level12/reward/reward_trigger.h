#pragma once

#include "core/game.h"
#include "core/messages/message.h"

namespace Cragspire::Levels::Level_12 {

class DistanceCounter;

/// The ground zone, where the climb's reward is paid.
class RewardTrigger final : public Component {
public:
    /// A collider on the layer "Player" is in the zone.
    bool PlayerTriggered() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The player's collider since it came in. A respawn far off sends no exit, so it must also still be inside.
    Ref<Collider> _player;
};

/// On a bot: reaching the ground zone after a climb of more than the threshold sends a payout without money.
class GroundedSender final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<DistanceCounter> _counter;
    int _distanceThreshold = 5;  ///< Metres.
};

}  // namespace Cragspire::Levels::Level_12

namespace Cragspire::Levels::Level_12::Messages {

/// A climber was paid for a climb, at that place.
struct M_RewardGiven {
    bool IsBot = false;
    Vec3 Position{0};

    static MessageModule::MessageBroker& Broker() { return MessageModule::Message::Level12(); }
};

}  // namespace Cragspire::Levels::Level_12::Messages
