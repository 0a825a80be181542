/*
 * The manager puts the figure at a randomly drawn point, or hides it when the shared flag says it
 * was found. A player's touch sets that flag, plays the burst and raises Taken; the manager
 * answers by asking for the level-unlocked window and switching the figure off.
 */
#include "special_levels/figures/black_zudida.h"

#include "core/extensions/collider_extensions.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::Levels {

void BlackZudida::Describe(Fields& fields) {
    fields.Required("_normalParticles", _normalParticles);
    fields.Required("_getParticles", _getParticles);
}

void BlackZudida::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    SetHasTaken(true);
    _normalParticles->Stop();
    // Detached before Taken is raised, because the manager then switches the figure's object off
    // and a burst still under it would vanish too.
    _getParticles->Object().SetParent(nullptr);
    _getParticles->Object().SetPosition(Object().Position());
    _getParticles->Play();
    Taken.Raise();
}

void BlackZudidaManager::Describe(Fields& fields) {
    fields.Required("_zudida", _zudida);
    fields.Required("_spawnPoints", _spawnPoints);
    fields.Check("_spawnPoints", !_spawnPoints.empty(), "needs a place for the figure");
    fields("_spawnOffset", _spawnOffset);
}

void BlackZudidaManager::Construct(IGameState& gameState) {
    // The level's manager must implement this second interface as well; if not, construction fails
    // here and not at the pickup.
    _gameState = dynamic_cast<IDivududGameState*>(&gameState);
    if (!_gameState) throw ContentError("the level's manager cannot show the level-unlocked window");
}

void BlackZudidaManager::OnCreate() {
    if (BlackZudida::HasTaken()) return _zudida->Object().SetActive(false);
    const size_t drawn = Rng().Index(_spawnPoints.size());
    _zudida->Object().SetPosition(_spawnPoints[drawn]->Position() + _spawnOffset);
    _zudida->Taken.Subscribe(this, &BlackZudidaManager::OnTaken);
}

void BlackZudidaManager::OnTaken() {
    _gameState->LevelUnlockedMessage(true);
    _zudida->Object().SetActive(false);
    _zudida->Taken.Unsubscribe(this);
}

}  // namespace Cragspire::Levels
