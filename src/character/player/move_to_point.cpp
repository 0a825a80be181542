/*
 * Flies the player's object along a curve and switches the effects at both ends. DoMove picks the
 * curve and starts the Move coroutine, which calls Depart, sets one point of the curve a frame and
 * finishes with Arrive. The trail and the end particles are created inactive in OnCreate and used
 * again by later moves, so two moves must not overlap.
 */
#include "character/player/move_to_point.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"

namespace Cragspire::CharacterMovement {

void MoveToPoint::Describe(Fields& fields) {
    fields.Required("_playerBase", _playerBase);
    fields.Required("_endParticlesTemplate", _endParticlesTemplate);
    fields.Required("_trailTemplate", _trailTemplate);
    fields("_processClip", _processClip);
    fields("_endClip", _endClip);
    fields("_playerOffset", _playerOffset);
    fields("_moveSpeed", _moveSpeed);
    // Move advances by this much a second, so at 0 it would never end.
    fields.Check("_moveSpeed", _moveSpeed > 0, "must be above 0");
    fields("_needPlaySound", _needPlaySound);
    fields("_scenery", _scenery.layers);
    fields("_clearance", _scenery.clearance);
    fields.Check("_clearance", _scenery.clearance > 0, "must be above 0");
}

void MoveToPoint::OnCreate() {
    _endParticles = Instantiate(_endParticlesTemplate, {.active = false}).Get<ParticleSystem>();
    _trail = Instantiate(_trailTemplate, {.active = false}).Get<Trail>();
}

void MoveToPoint::OnDestroy() {
    if (_endParticles) _endParticles->Object().Destroy();
    if (_trail) _trail->Object().Destroy();
}

TaskHandle MoveToPoint::DoMove(Vec3 posStart, Vec3 posEnd, Quat finalRot, std::vector<Ref<SceneObject>> rotFollow) {
    _scenery.ignored = _playerBase.Get();
    // The way is fixed here, so scenery that shifts during the flight is not avoided. The offset
    // is added in world axes, whatever `finalRot` is.
    const ClearWay way = FindClearWay(posStart, posEnd + _playerOffset, _scenery);
    return Start(Move(way, finalRot, std::move(rotFollow)));
}

Task<> MoveToPoint::Move(ClearWay way, Quat finalRot, std::vector<Ref<SceneObject>> rotFollow) {
    // Starting rotations are kept so that each frame blends from the same pose, not from the last
    // result.
    std::vector<std::pair<Ref<SceneObject>, Quat>> followers;
    for (const Ref<SceneObject>& follower : rotFollow) followers.emplace_back(follower, follower->Rotation());

    Depart(way.from);
    // Time, not distance, drives `t`: at speed 2 any way takes half a second. The last point set
    // here lies short of 1, so Arrive must place the body exactly.
    for (float t = 0; t < 1;) {
        _playerBase->SetPosition(way.At(t));
        _trail->Object().SetPosition(_playerBase->Position());
        t += Time().Delta() * _moveSpeed;
        for (const auto& [follower, rotation] : followers) {
            if (follower) follower->SetRotation(Nlerp(rotation, finalRot, t));
        }
        co_await NextFrame();
    }
    Arrive(way.to, finalRot);
}

void MoveToPoint::Depart(Vec3 from) {
    _trail->Object().SetPosition(from);
    // Cleared after the move to `from`, or the ribbon could stretch from the end of the previous
    // flight.
    _trail->Clear();
    _trail->SetEmitting(true);
    _trail->Object().SetActive(true);
    Play(_processClip);
}

void MoveToPoint::Arrive(Vec3 to, Quat finalRot) {
    Play(_endClip);
    _playerBase->SetPositionAndRotation(to, finalRot);
    _trail->Object().SetActive(false);
    _endParticles->Object().SetPosition(to);
    _endParticles->Object().SetActive(true);
    _endParticles->Play();
}

void MoveToPoint::Play(const SoundClip& clip) const {
    if (_needPlaySound) Settings::SoundHolder::PlayOneShot(clip);
}

}  // namespace Cragspire::CharacterMovement
