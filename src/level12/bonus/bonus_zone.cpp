#include "level12/bonus/bonus_zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "level12/bonus/bonus_timer.h"

namespace Cragspire::Levels::Level_12::Bonus {

void BonusZone::Describe(Fields& fields) {
    BonusPad::Describe(fields);
    fields.Required("_timer", _timer);
}

void BonusZone::OnCreate() {
    BonusPad::OnCreate();
    _timer->BonusPlayed.Subscribe(this, &BonusZone::OnBonusPlayed);
    _timer->BonusStoped.Subscribe(this, &BonusZone::OnBonusStoped);
}

void BonusZone::OnTriggerEnter(Collider& other) {
    // An opener that was switched off on the pad (a respawn) sent no exit, and must not block the pad for good.
    const bool isTaken = _enteredObject && _enteredObject != &other && _enteredObject->IsActiveAndEnabled();
    if (!IsAvailable() || isTaken || _enteredObject == &other || !MayEnter(other)) return;
    OpenWindow();
    _enteredObject = other;
}

}  // namespace Cragspire::Levels::Level_12::Bonus
