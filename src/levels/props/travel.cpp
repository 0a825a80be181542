/*
 * Moves a character that enters a trigger, either by asking it to jump or by placing it at an
 * exit. Both handlers act at once and keep no state, so every new entry works again.
 */
#include "levels/props/travel.h"

#include "character/player/player.h"
#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire {

void Trampoline::Describe(Fields& fields) {
    fields("_useDirectionalJump", _useDirectionalJump);
    fields("_jumpHeight", _jumpHeight);
    fields("_distance", _distance);
    fields("_jumpClip", _jumpClip);
    fields("_jumpParticle", _jumpParticle);
}

void Trampoline::OnTriggerEnter(Collider& other) {
    auto* player = other.Object().Find<Player>();
    if (!player) return;
    if (_useDirectionalJump) {
        player->DirectionalJump(Object().Up(), _jumpHeight, _distance);
    } else {
        player->Jump(_jumpHeight);
    }
    if (_jumpParticle) {
        // The particles' object may be inactive in the scene, so it is switched on before they
        // play.
        _jumpParticle->Object().SetActive(true);
        _jumpParticle->Play();
    }
    // The jump needs just a Player component, but the sound has this narrower test, so others can
    // bounce silently.
    if (IsPlayer(other)) Settings::SoundHolder::PlayOneShot(_jumpClip);
}

void Portal::Describe(Fields& fields) {
    fields.Required("_exitPoint", _exitPoint);
    fields("_exitOffset", _exitOffset);
}

void Portal::OnTriggerEnter(Collider& other) {
    SceneObject& traveller = other.Object();
    if (!traveller.HasTag(GameTags::Player)) return;
    // The traveller is inactive while it is moved and wakes up at the exit. With the exit at z 10,
    // facing along z, and an offset of 2, it arrives at z 12.
    traveller.SetActive(false);
    traveller.SetPosition(_exitPoint->Position() + _exitPoint->Forward() * _exitOffset);
    traveller.SetActive(true);
}

}  // namespace Cragspire
