#pragma once

#include "core/game.h"
#include "engine/base/object_pool.h"

namespace Cragspire::Tools {

/// Returns `item` to `pool` after a scaled wait. Start it with an owner that does not outlive the pool.
template <class T>
Task<> ReleaseAfterTime(ObjectPool<T>& pool, std::type_identity_t<Ref<T>> item, float seconds) {
    co_await Delay(seconds);
    if (item) pool.Release(*item);
}

/// The same, by default after the particles' own duration.
template <class Particles>
Task<> ReleaseParticle(ObjectPool<Particles>& pool, Particles& particles, float seconds = 0) {
    return ReleaseAfterTime(pool, particles, seconds > 0 ? seconds : particles.Duration());
}

}  // namespace Cragspire::Tools
