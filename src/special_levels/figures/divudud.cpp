/*
 * A figure becomes taken in two ways: the player's touch runs GetLocal, with burst and event,
 * while GetDivudud restores an earlier find without either. Both set the same flag and leave the
 * model to ShowCollected. Other visitors get only the burst, and a list of those already seen
 * keeps it from repeating for them.
 */
#include "special_levels/figures/divudud.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire {

void Levels::ZudidaSpawnPoint::Describe(Fields& fields) {
    fields("_zone", _zone);
    fields("_offset", _offset);
}

void Divudud::Describe(Fields& fields) {
    fields("_zone", _zone);
    fields("_finalPos", _finalPos);
    fields.Required("_visualTransform", _visualTransform);
    fields.Required("_normalParticles", _normalParticles);
    fields.Required("_getParticles", _getParticles);
    fields("_divududIndex", _divududIndex);
    fields.Check("_divududIndex", _divududIndex >= 0 && _divududIndex < 32, "must be from 0 to 31, a bit of the mask");
    fields("_canChangeSpawnPoint", _canChangeSpawnPoint);
    fields("_needToIgnoreOtherObjects", _needToIgnoreOtherObjects);
    fields("OnDivududGet", OnDivududGet);
}

void Divudud::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        if (_hasTaken) return;
        // Sets the taken flag before the event goes out, so a listener that counts taken figures,
        // as DivududManager does, includes this one.
        GetLocal();
        OnDivududGet.Raise(_divududIndex);
        return;
    }
    if (_needToIgnoreOtherObjects) return;
    SceneObject* visitor = &other.Object();
    // References that have become null are removed first, so the list does not fill up with
    // visitors that are gone.
    std::erase(_visitedGO, nullptr);
    if (std::ranges::any_of(_visitedGO, [&](const Ref<SceneObject>& seen) { return seen == visitor; })) return;
    _visitedGO.emplace_back(visitor);
    PlayPickupEffect();
}

void Divudud::GetLocal() {
    _hasTaken = true;
    _normalParticles->Stop();
    // Its own object may ride a car, or be moved again; the burst stays where it happened.
    _getParticles->Object().SetParent(nullptr);
    ShowCollected();
    PlayPickupEffect();
}

void Divudud::GetDivudud() {
    _hasTaken = true;
    ShowCollected();
    _normalParticles->StopAndClear();
    _getParticles->Object().SetActive(false);
}

void Divudud::ShowCollected() const {
    if (!_finalPos) return _visualTransform->SetActive(false);
    _visualTransform->SetPosition(_finalPos->Position());
}

void Divudud::PlayPickupEffect() const {
    _getParticles->Object().SetPosition(Object().Position());
    _getParticles->Play();
}

}  // namespace Cragspire
