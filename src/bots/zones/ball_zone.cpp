/*
 * Lets bots move for canMoveTime seconds after the ball leaves the trigger: the trigger's event
 * starts OpenForAWhile, which sets the flag and clears it after the delay.
 */
#include "bots/zones/ball_zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void BallTrigger::OnTriggerExit(Collider& other) {
    if (_ball == &other.Object()) Triggered.Raise();
}

void BallZone::Describe(Fields& fields) {
    fields.Required("_ball", ball);
    fields.Required("_trigger", trigger);
    fields.Required("_canMoveTime", canMoveTime);
}

void BallZone::OnCreate() {
    trigger->SetBall(ball);
    trigger->Triggered.Subscribe(this, [this] { Start(OpenForAWhile()); });
}

Task<> BallZone::OpenForAWhile() {
    SetCanMove(true);
    co_await Delay(canMoveTime);
    SetCanMove(false);
}

void BallZone::SetCanMove(bool canMove) {
    // Set before the event, so that listeners read the new flags.
    _flags.CanMove = canMove;
    FlagsChanged.Raise();
}

}  // namespace Cragspire::BotSystem
