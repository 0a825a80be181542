/*
 * Keeps an object behind and above its anchor and turns it to face the anchor's way. Each Update
 * first pulls in an object that is too far off, then eases it towards the target point, carrying
 * the velocity from frame to frame.
 */
#include "level12/pets/followers/pet_follow.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Level_12::Pet {

void PetFollow::Describe(Fields& fields) {
    fields("_followDistance", _followDistance);
    fields("_maxDistance", _maxDistance);
    fields("_followHeight", _followHeight);
    fields("_moveSpeed", _moveSpeed);
    fields("_positionSmoothTime", _positionSmoothTime);
    fields("_rotationLerpSpeed", _rotationLerpSpeed);
}

void PetFollow::Update() {
    if (!_player) return;
    SceneObject& self = Object();
    const Vec3 anchor = _player->Position();
    const Vec3 forward = _player->Forward();
    const Vec3 up = Axis::Up * _followHeight;
    // With a limit of 5, a pet 8 metres away is put 5 metres from the anchor on the same side,
    // plus the follow height. The velocity is cleared so that the easing does not resume with
    // speed from before the jump.
    if (Distance(self.Position(), anchor) > _maxDistance) {
        const Vec3 away = self.Position() - anchor;
        // A squared length of 0.01 means 0.1 metres; anything closer gives no dependable
        // direction, so the anchor's forward is used.
        const Vec3 direction = Dot(away, away) > 0.01F ? Normalized(away) : forward;
        self.SetPosition(anchor + direction * _maxDistance + up);
        _velocity = Vec3(0);
    }
    _targetPosition = anchor - forward * _followDistance + up;
    const float delta = Time().Delta();
    self.SetPosition(SmoothDamp(self.Position(), _targetPosition, _velocity, _positionSmoothTime, delta, _moveSpeed));
    // The step is clamped to 1 for long frames: at speed 10, a frame of 0.2 seconds would give 2
    // and turn past the goal.
    if (Dot(forward, forward) > 0.01F)
        self.SetRotation(Slerp(self.Rotation(), LookRotation(forward, Axis::Up), Clamp01(_rotationLerpSpeed * delta)));
}

}  // namespace Cragspire::Levels::Level_12::Pet
