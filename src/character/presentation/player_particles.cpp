/*
 * Drives three kinds of effect from the player's events and state. PlayerParticles starts bursts
 * on events and, on every update, matches walk dust and grind trails to the present movement.
 * PlayerSpinTrail moves its trail onto the hand at start and then switches it with each change of
 * state. JumpParticles takes a particle system from a pool for each second jump and gives it back
 * when its duration is over.
 */
#include "character/presentation/player_particles.h"

#include "character/states/ability_states.h"
#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/render/effects/trail.h"

namespace MOSSGATE::StrideKit {

void PlayerParticles::Describe(Fields& fields) {
    fields("walkDustMinSpeed", walkDustMinSpeed);
    fields("landingParticleMinSpeed", landingParticleMinSpeed);
    fields("walkDust", walkDust);
    fields("landDust", landDust);
    fields("hurtDust", hurtDust);
    fields("dashDust", dashDust);
    fields("speedTrails", speedTrails);
    fields("grindTrails", grindTrails);
}

void PlayerParticles::OnStart() {
    m_player = Object().Get<Player>();
    m_player->entityEvents.OnGroundEnter.Subscribe(this, &PlayerParticles::HandleLandParticle);
    PlayerEvents& events = m_player->playerEvents;
    events.OnHurt.Subscribe(this, [this] { Play(hurtDust); });
    events.OnDashStarted.Subscribe(this, [this] {
        Play(dashDust);
        Play(speedTrails);
    });
    events.OnDashEnded.Subscribe(this, [this] { Stop(speedTrails, true); });
}

void PlayerParticles::Update() {
    // Asked on every update: Play and Stop look at IsPlaying first, so a running effect is not
    // started again. Walk dust is only stopped, while grind trails are cleared as well.
    IsKickingUpDust() ? Play(walkDust) : Stop(walkDust, false);
    m_player->onRails() ? Play(grindTrails) : Stop(grindTrails, true);
}

void PlayerParticles::Play(const Ref<ParticleSystem>& particle) {
    if (particle && !particle->IsPlaying()) particle->Play();
}

void PlayerParticles::Stop(const Ref<ParticleSystem>& particle, bool clear) {
    if (particle && particle->IsPlaying()) clear ? particle->StopAndClear() : particle->Stop();
}

bool PlayerParticles::IsKickingUpDust() const {
    const Player& player = *m_player;
    return player.isGrounded() && !player.onRails() && !player.onWater() && player.inputs && player.inputs->GetRun() &&
           Length(player.lateralVelocity()) > walkDustMinSpeed;
}

void PlayerParticles::HandleLandParticle() {
    // The size of the speed counts, not its sign: with the threshold at 5, a landing at -6 raises
    // dust and one at -4 does not.
    if (!m_player->onWater() && std::abs(m_player->velocity.y) >= landingParticleMinSpeed) Play(landDust);
}

void PlayerSpinTrail::Describe(Fields& fields) {
    fields.Required("hand", hand);
}

void PlayerSpinTrail::OnStart() {
    const Ref<Trail> trail = Object().Get<Trail>();
    trail->SetEnabled(false);
    Object().SetParent(&*hand, Keep::LocalPose);
    Object().SetLocalPosition(Vec3(0));
    // Searched after the move to the hand, so the state manager must be found from there upwards.
    const Ref<EntityStateManager> states = Object().FindInParents<EntityStateManager>();
    states->events.onChange.Subscribe(
        this, [trail, states] { trail->SetEnabled(states->IsCurrentOfType<SpinPlayerState>()); });
}

}  // namespace MOSSGATE::StrideKit

namespace Cragspire::Character {

void JumpParticles::Describe(Fields& fields) {
    fields.Required("_player", _player);
    fields.Required("_particlesPool", _particlesPool);
    fields("_needPlaySound", _needPlaySound);
    fields("_particlesSound", _particlesSound);
}

void JumpParticles::OnEnable() {
    _player->OnSecondJump.Subscribe(WhileEnabled(), [this] { OnJumpPerformed(); });
}

void JumpParticles::OnDisable() {
    // Bursts still listed are destroyed and not returned to the pool; an entry may be gone
    // already.
    for (const Ref<ParticleSystem>& particle : _spawnedParticles) {
        if (particle) particle->Object().Destroy();
    }
    _spawnedParticles.clear();
}

void JumpParticles::OnJumpPerformed() {
    _spawnedParticles.emplace_back(_particlesPool->GetParticle());
    Start(PlayAndReturn(_spawnedParticles.back()), WhileEnabled());
}

Task<> JumpParticles::PlayAndReturn(Ref<ParticleSystem> particle) {
    particle->Object().SetPosition(Object().Position());
    particle->Play();
    if (_needPlaySound) Settings::SoundHolder::PlayOneShot(_particlesSound);
    co_await Delay(particle->Duration());
    // Taken off the list before it goes back, so that a later OnDisable does not destroy a
    // particle system the pool holds again. The check below covers one that was destroyed during
    // the wait.
    std::erase(_spawnedParticles, particle);
    if (particle) _particlesPool->ReturnParticle(*particle);
}

}  // namespace Cragspire::Character
