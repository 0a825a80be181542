#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12::Pet {

/// On a pet's model: trails its anchor with a smoothed spring, and jumps to it when it falls too far behind.
class PetFollow final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(SceneObject& anchor) { _player = anchor; }
    SceneObject* Anchor() const { return _player.Get(); }
    void Update() override;

private:
    Ref<SceneObject> _player;
    float _followDistance = 1.5F;       ///< Metres behind the anchor.
    float _maxDistance = 5;             ///< Metres; beyond it the pet jumps.
    float _followHeight = 0;            ///< Metres above the anchor.
    float _moveSpeed = 5;               ///< Top speed, metres a second.
    float _positionSmoothTime = 0.15F;  ///< Seconds.
    float _rotationLerpSpeed = 10;      ///< A second.
    Vec3 _targetPosition{0};
    Vec3 _velocity{0};
};

}  // namespace Cragspire::Levels::Level_12::Pet
