/*
 * Keeps one table of the player's events and uses it both to describe them by name and to repeat
 * them on a listener's object. The table holds pointers to members, so the same row picks the
 * event out of the player's set and out of the listener's own.
 */
#include "character/player/player_events.h"

#include "character/player/player.h"
#include "engine/content/fields.h"

namespace MOSSGATE::StrideKit {
namespace {

struct NamedEvent {
    std::string_view name;
    Event<> PlayerEvents::* event;
    bool isRelayed = true;
};

// An event without a row here is neither described nor relayed. Rows that end in `false` are
// described but not relayed; the others take the default of true.
constexpr NamedEvent AllPlayerEvents[] = {
    {"OnJump", &PlayerEvents::OnJump},
    {"OnHurt", &PlayerEvents::OnHurt},
    {"OnDie", &PlayerEvents::OnDie},
    {"OnSpin", &PlayerEvents::OnSpin},
    {"OnPickUp", &PlayerEvents::OnPickUp},
    {"OnThrow", &PlayerEvents::OnThrow},
    {"OnStompStarted", &PlayerEvents::OnStompStarted},
    {"OnStompFalling", &PlayerEvents::OnStompFalling},
    {"OnStompLanding", &PlayerEvents::OnStompLanding},
    {"OnStompEnding", &PlayerEvents::OnStompEnding},
    {"OnLedgeGrabbed", &PlayerEvents::OnLedgeGrabbed},
    {"OnLedgeClimbing", &PlayerEvents::OnLedgeClimbing},
    {"OnAirDive", &PlayerEvents::OnAirDive},
    {"OnBackflip", &PlayerEvents::OnBackflip},
    {"OnGlidingStart", &PlayerEvents::OnGlidingStart, false},
    {"OnGlidingStop", &PlayerEvents::OnGlidingStop, false},
    {"OnDashStarted", &PlayerEvents::OnDashStarted, false},
    {"OnDashEnded", &PlayerEvents::OnDashEnded, false},
};

}  // namespace

void PlayerEvents::Describe(Fields& fields) {
    for (const NamedEvent& named : AllPlayerEvents) fields(named.name, this->*named.event);
}

void PlayerEventListener::Describe(Fields& fields) {
    fields("player", player);
    fields("events", events);
}

void PlayerEventListener::OnStart() {
    if (!player) player = Object().FindInParents<Player>();
    for (const NamedEvent& named : AllPlayerEvents) {
        // The handler holds a reference into this listener's own `events`, so it must not outlive
        // the listener.
        if (named.isRelayed)
            (player->playerEvents.*named.event).Subscribe(this, [&own = events.*named.event] { own.Raise(); });
    }
}

void PlayerController::Describe(Fields& fields) {
    // Wrapped in a lambda because a pointer to AddHealth would lose its default amount; each call
    // heals by 1.
    fields.Operation("AddHealth", [](Player& player) { AddHealth(player); });
}

void PlayerController::AddHealth(Player& player, int amount) {
    player.health->Increase(amount);
}

}  // namespace MOSSGATE::StrideKit
