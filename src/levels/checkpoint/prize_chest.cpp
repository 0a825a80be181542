/*
 * Ends a climb: the object bobs until the player touches it, then it stores 0 as the scene's
 * progress and tells the level, the prize view and its own listeners, in that order.
 */
#include "levels/checkpoint/prize_chest.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/bob_and_spin.h"
#include "levels/checkpoint/level_init.h"

namespace Cragspire {

void Prize_Chest::Describe(Fields& fields) {
    fields("speed", speed);
    fields("height", height);
    fields("levelInitObject", levelInitObject);
    fields("OnPrizeGet", OnPrizeGet);
    fields.Inject(_saveLoad);
    fields.Inject(_analyticsLogger);
}

void Prize_Chest::Construct(Levels::IPrizeView* prizeView) {
    // Taken once, because Update moves the object and a height read later would already include
    // the bobbing.
    _restY = Object().Position().y;
    _prizeView = prizeView;
}

void Prize_Chest::Update() {
    if (_restY) Levels::BobAndSpin(Object(), *_restY, speed, height);
}

void Prize_Chest::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !Object().IsActiveSelf()) return;
    // Goes first, so the check above turns away a second contact and the prize is announced once.
    Object().SetActive(false);
    _saveLoad->Save(Levels::SceneProgressKey(), 0);
    _analyticsLogger->Log("get_prize", Analytics::Networks::CloudAnalytics);
    _analyticsLogger->Log("get_prize_" + World::Current().SceneName(), Analytics::Networks::CloudAnalytics);
    if (levelInitObject) levelInitObject->GetPrize();
    if (_prizeView) _prizeView->OnPrizeGet();
    OnPrizeGet.Raise();
}

}  // namespace Cragspire
