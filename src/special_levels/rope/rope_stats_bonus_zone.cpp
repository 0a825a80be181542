#include "special_levels/rope/rope_stats_bonus_zone.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::Levels::Rope {

void RopeStatsBonusZone::Describe(Fields& fields) {
    BonusPad::Describe(fields);
    fields("_increaseOrDecrease", _increaseOrDecrease);
    fields.Required("_ropeLevelManager", _ropeLevelManager);
    fields.Required("_levelController", _levelController);
}

void RopeStatsBonusZone::OnCreate() {
    BonusPad::OnCreate();
    _levelController->OnBonusActivate.Subscribe(this, [this] { SetAvailable(false); });
    _levelController->OnBonusAvailable.Subscribe(this, [this] { SetAvailable(true); });
}

void RopeStatsBonusZone::OnTriggerEnter(Collider& other) {
    // A collider that was switched off on the pad sent no exit, and must not block itself for good.
    const bool isTaken = _enteredObject && _enteredObject != &other;
    if (!IsAvailable() || isTaken || !MayEnter(other)) return;
    _enteredObject = other;
    _ropeLevelManager->SetIncreaseOrDecrease(_increaseOrDecrease);
    OpenWindow();
}

}  // namespace Cragspire::Levels::Rope
