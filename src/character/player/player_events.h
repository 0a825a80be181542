#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {

class Player;

using PlayerEvent = Event<Player&>;

/// What a character announces.
struct PlayerEvents {
    Event<> OnJump;
    Event<> OnHurt;
    Event<> OnDie;
    Event<> OnSpin;
    Event<> OnPickUp;
    Event<> OnThrow;
    Event<> OnStompStarted;
    Event<> OnStompFalling;
    Event<> OnStompLanding;
    Event<> OnStompEnding;
    Event<> OnLedgeGrabbed;
    Event<> OnLedgeClimbing;
    Event<> OnAirDive;
    Event<> OnBackflip;
    Event<> OnGlidingStart;
    Event<> OnGlidingStop;
    Event<> OnDashStarted;
    Event<> OnDashEnded;

    void Describe(Fields& fields);
};

/// Repeats a player's events on another object, but for those of gliding and dashing.
class PlayerEventListener : public Component {
public:
    Ref<Player> player;  ///< By default the nearest above.
    PlayerEvents events;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

/// Lets a scene event that carries a player heal it.
class PlayerController : public Component {
public:
    void Describe(Fields& fields) override;

    static void AddHealth(Player& player, int amount = 1);
};

}  // namespace MOSSGATE::StrideKit
