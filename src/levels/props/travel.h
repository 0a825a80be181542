#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Cragspire {

/// A trigger that throws a climber straight up, or along its own up.
class Trampoline final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool _useDirectionalJump = false;
    float _jumpHeight = 0;  ///< Metres a second, of the jump straight up.
    float _distance = 0;    ///< Metres a second, of the directional jump.
    SoundClip _jumpClip;
    Ref<ParticleSystem> _jumpParticle;
};

/// A trigger that puts a climber elsewhere, facing and moving as before.
class Portal final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> _exitPoint;
    float _exitOffset = 0;  ///< Metres along the exit's forward; enough to clear a portal that stands there.
};

}  // namespace Cragspire
