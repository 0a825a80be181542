/*
 * Places save points, lists them and controls which ones sparkle. The lists are filled through the
 * described fields, and the particle detector falls back to searching the scene when its own is
 * empty. It hides the listed particles on creation, after which trigger entry and exit show and
 * hide them one by one.
 */
#include "levels/save_points/markers.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "levels/save_points/coin.h"

namespace Hurdleland {

void SavePoint::Describe(Fields& fields) {
    fields("Index", Index);
    fields("IsSavePoint", IsSavePoint);
    fields("Parent", Parent);
}

void SavePoint::OnCreate() {
    if (IsSavePoint) return;
    if (!Parent) return Log::Error("{}: Parent is NULL", Object().Path());
    // The parent comes first, because the zero position is then measured from it and puts the step
    // at its origin.
    Object().SetParent(Parent.Get());
    Object().SetLocalPosition(Vec3(0));
}

}  // namespace Hurdleland

namespace Cragspire {

void SavePos::OnStart() {
    // An object named "A" loses its box when the preference "A" holds the text "A"; another value
    // leaves it as it is.
    if (Shared<Preferences>().Get(Object().Name()) == Object().Name()) Object().Get<BoxCollider>().SetEnabled(false);
}

void SavePointsHolder::Describe(Fields& fields) {
    fields("_savePoints", _savePoints);
    fields("_coins", _coins);
}

std::vector<Ref<Hurdleland::SavePoint>> SavePointsHolder::GetSavePoints(bool includeSteps) const {
    // Works on a copy, so leaving out the steps does not shorten the stored list.
    std::vector<Ref<Hurdleland::SavePoint>> points = _savePoints;
    if (!includeSteps) std::erase_if(points, [](const auto& point) { return !point->IsSavePoint; });
    return points;
}

}  // namespace Cragspire

namespace Cragspire::Levels {

void SpawnPointHolder::Describe(Fields& fields) {
    fields("_point", _point);
}

void CoinParticleDetector::Describe(Fields& fields) {
    fields("_allCoins", _allCoins);
}

void CoinParticleDetector::OnCreate() {
    if (_allCoins.empty()) std::ranges::copy(World::Current().FindAll<Coin>(), std::back_inserter(_allCoins));
    for (const Ref<Coin>& coin : _allCoins) {
        if (coin) coin->HideParticle();
    }
}

void CoinParticleDetector::OnTriggerEnter(Collider& other) {
    if (const Coin* coin = other.Object().Find<Coin>()) coin->ShowParticle();
}

void CoinParticleDetector::OnTriggerExit(Collider& other) {
    if (const Coin* coin = other.Object().Find<Coin>()) coin->HideParticle();
}

}  // namespace Cragspire::Levels
