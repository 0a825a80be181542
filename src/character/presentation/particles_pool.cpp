/*
 * Tells the object pool how to create, wake, put to sleep and destroy the instances of one
 * template.
 */
#include "character/presentation/particles_pool.h"

#include "engine/content/fields.h"

namespace Cragspire::Pool {

void ParticlesPool::Describe(Fields& fields) {
    fields.Required("_particleTemplate", _particleTemplate);
}

ObjectPool<ParticleSystem>::Policy ParticlesPool::MakePolicy() {
    // Captures `this` because the policy is built along with the component; the template is read
    // only when an instance is needed.
    return {
        .create = [this]() -> ParticleSystem& { return Instantiate(_particleTemplate).Get<ParticleSystem>(); },
        .onGet = [](ParticleSystem& particle) { particle.Object().SetActive(true); },
        .onRelease =
            [](ParticleSystem& particle) {
                particle.Stop();
                particle.Object().SetActive(false);
            },
        .destroy = [](ParticleSystem& particle) { particle.Object().Destroy(); },
    };
}

}  // namespace Cragspire::Pool
