#pragma once

#include "core/game.h"
#include "engine/render/effects/particle_system.h"

namespace Cragspire::Levels {

/// A particle template, and the one instance of it that its owner plays wherever it likes. The instance lies at the
/// scene's root, so that it plays on when the owner is hidden, and is made when it is first needed.
class SpawnedEffect {
public:
    Template source;

    void PlayAt(Vec3 position) {
        if (!source) return;
        if (!_instance) _instance = Instantiate(source).GetInChildren<ParticleSystem>();
        _instance->StopAndClear();
        _instance->Object().SetPosition(position);
        _instance->Play();
    }

    void Destroy() const {
        if (_instance) _instance->Object().Destroy();
    }

private:
    Ref<ParticleSystem> _instance;
};

}  // namespace Cragspire::Levels
