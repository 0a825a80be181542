/*
 * Places the player, brings it back and reports its death to the level. Init has to come first: it
 * builds the player and subscribes Die to the dead zone handler. Both kinds of respawn end in
 * PlaceAt, which clears the death flag and plays the effects. Die sets that flag, informs the
 * bonuses and passes the death on through OnPlayerDead.
 */
#include "levels/player/player_view.h"

#include "character/player/player.h"
#include "character/presentation/player_stable_position.h"
#include "core/settings/sound_holder.h"
#include "economy/power_ups/bonus_holder.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels {

void PlayerView::Describe(Fields& fields) {
    fields.Required("_player", _player);
    fields.Required("_playerDeadZone", _playerDeadZone);
    fields.Required("_bonusHolder", _bonusHolder);
    fields("_stablePosition", _stablePosition);
    fields("_respawnParticles", _respawnParticles.source);
    fields("_spawnClip", _spawnClip);
    fields("_particlesOffset", _particlesOffset);
    fields("OnPlayerDead", OnPlayerDead);
    fields.Operation("ForceStableRespawn", this, &PlayerView::ForceStableRespawn);
    fields.Operation("Reset", this, &PlayerView::Reset);
    fields.Operation("DeactivateBonuses", this, &PlayerView::DeactivateBonuses);
    fields.Operation("ActivateBonuses", this, &PlayerView::ActivateBonuses);
}

void PlayerView::Init(bool useStable, Vec3 startPos, Quat rotation, bool useOffset) {
    _player->Build();
    _playerDeadZone->OnZoneEnter.Subscribe(this, &PlayerView::Die);
    _bonusHolder->Init();
    _useStable = useStable;
    // The offset lifts a floor point to the player's height: (3, 0, 5) becomes (3, 1, 5).
    _player->SetPositionAndRotation(useOffset ? startPos + SpawnOffset : startPos, rotation);
    _player->Object().SetActive(true);
    PlayParticles();
}

void PlayerView::Respawn(Vec3 position, Quat rotation, bool useOffset) {
    // Compares the squared length, so anything within 0.00001 of the origin counts as "no position
    // given". Content that uses this path has to fill _stablePosition, which Describe leaves
    // optional. The stable place is used without the spawn offset.
    if (_useStable && glm::dot(position, position) < 1e-10F)
        return PlaceAt(_stablePosition->FindStablePosition(), rotation);
    PlaceAt(useOffset ? position + SpawnOffset : position, rotation);
}

// Keeps the player's present rotation and, by the default of useOffset, treats the position as a
// place on the floor.
void PlayerView::Respawn(Vec3 position) {
    Respawn(position, _player->Object().Rotation());
}

void PlayerView::ForceStableRespawn() {
    PlaceAt(_stablePosition->FindStablePosition(), _player->Object().Rotation());
}

void PlayerView::PlaceAt(Vec3 position, Quat rotation) {
    _isDead = false;
    _player->Respawn(position, rotation);
    PlayParticles();
    Settings::SoundHolder::PlayOneShot(_spawnClip);
}

// Not a death: the flag stays as it is and OnPlayerDead is not raised.
void PlayerView::Reset() {
    _player->Object().SetActive(false);
    _bonusHolder->DeactivateCurrentBonus();
}

// Ends the running bonus before the whole set is disabled; ActivateBonuses is the counterpart that
// enables the set again.
void PlayerView::DeactivateBonuses() const {
    _bonusHolder->DeactivateCurrentBonus();
    _bonusHolder->DisableAllBonuses();
}

void PlayerView::ActivateBonuses() const {
    _bonusHolder->EnableAllBonuses();
}

void PlayerView::PlayParticles() {
    // With the default offset a player at height 1 gets its particles at height 0, on the floor.
    _respawnParticles.PlayAt(_player->Object().Position() - _particlesOffset);
}

// The event is raised last, so a listener may respawn the player at once. Were the flag set or the
// player hidden afterwards, that respawn would be undone.
void PlayerView::Die() {
    _isDead = true;
    _bonusHolder->OnPlayerDead();
    _player->Object().SetActive(false);
    OnPlayerDead.Raise();
}

}  // namespace Cragspire::Levels
