/*
 * Keeps one effect for all panes in a shared optional, empty while there is none. TryCreate fills
 * it, Play borrows a burst from its pool, and StopAll destroys the bursts and empties it.
 */
#include "special_levels/glass/glass_platform_effect.h"

#include "core/extensions/pool_extensions.h"

namespace Cragspire::Levels::Level_9 {
namespace {

std::optional<GlassPlatformEffect>& SharedEffect() {
    return Shared<std::optional<GlassPlatformEffect>>();
}

}  // namespace

GlassPlatformEffect::GlassPlatformEffect(Template particle)
    : _particle(std::move(particle)),
      _pool({
          .create = [this]() -> ParticleSystem& { return CreateBurst(); },
          .onGet = [](ParticleSystem& burst) { burst.Object().SetActive(true); },
          .onRelease = [](ParticleSystem& burst) { burst.Object().SetActive(false); },
          .destroy = [](ParticleSystem& burst) { burst.Object().Destroy(); },
      }) {}

void GlassPlatformEffect::TryCreate(const Template& particle) {
    // Built in place because the pool's create function holds the effect's own address, which a
    // move would leave behind.
    if (!SharedEffect()) SharedEffect().emplace(particle);
}

void GlassPlatformEffect::Play(Vec3 position) {
    std::optional<GlassPlatformEffect>& effect = SharedEffect();
    // Without an effect, or with an empty template, a pane breaks without shards.
    if (!effect || !effect->_particle) return;
    ParticleSystem& burst = effect->_pool.Get();
    burst.Object().SetPosition(position);
    burst.Play();
    // Play does not wait for the burst; this task gives it back to the pool.
    StartTask(&*effect, Tools::ReleaseParticle(effect->_pool, burst));
}

void GlassPlatformEffect::StopAll() {
    std::optional<GlassPlatformEffect>& effect = SharedEffect();
    // The bursts are children of this object and go with it. It comes before the reset, which
    // drops the reference to it.
    if (effect && effect->_parent) effect->_parent->Destroy();
    effect.reset();
}

ParticleSystem& GlassPlatformEffect::CreateBurst() {
    // Made with the first burst, so a bridge that nobody breaks has no such object.
    if (!_parent) _parent = World::Current().CreateObject("GlassPlatformEffects");
    SceneObject& burst = Instantiate(_particle);
    burst.SetParent(_parent.Get());
    return burst.Get<ParticleSystem>();
}

}  // namespace Cragspire::Levels::Level_9
