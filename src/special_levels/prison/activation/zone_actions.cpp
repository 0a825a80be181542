/*
 * Turns a zone's events into effects on the scene: an object vanishes, an alarm stops, an item is
 * thrown, or an object is moved or turned. Each component subscribes to its zones as it is created
 * or enabled, and then acts only when an event arrives. Moving and turning also answer the zone's
 * switching off.
 */
#include "special_levels/prison/activation/zone_actions.h"

#include "core/settings/sound_holder.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace Cragspire::Levels::Prison {

void DisableAction::Describe(Fields& fields) {
    fields.Required("_activationZone", _activationZone);
}

void DisableAction::OnEnable() {
    _activationZone->OnActivated.Subscribe(WhileEnabled(), [this] { Object().SetActive(false); });
}

void DisableSoundAction::Describe(Fields& fields) {
    fields("_activationZones", _activationZones);
    fields("_soundClip", _soundClip);
    fields("OnSilenced", OnSilenced);
}

void DisableSoundAction::OnCreate() {
    // Without a clip it removes itself before it subscribes, so OnSilenced is not raised either.
    if (!_soundClip) return Destroy();
    for (const Ref<ActivationZone>& zone : _activationZones)
        zone->OnActivated.Subscribe(this, &DisableSoundAction::CheckActiveState);

    _audioSource = Settings::SoundHolder::SpawnDistanceSource({.parent = &Object(), .position = Object().Position()});
    // The subscriptions above stand even without a source, so OnSilenced still works.
    if (!_audioSource) return;
    _audioSource->clip = _soundClip;
    _audioSource->loop = true;
    _audioSource->Play();
}

// Runs at each activation of any listed zone and asks them all afresh. With three zones, one that
// has run out before the third is entered counts as off, and the alarm goes on.
void DisableSoundAction::CheckActiveState() {
    if (!std::ranges::all_of(_activationZones, [](const Ref<ActivationZone>& zone) { return zone->IsActive(); }))
        return;
    Silence();
    OnSilenced.Raise();
}

void DisableSoundAction::Silence() {
    // Reached both from the zones and from OnDestroy(), so the source may be missing by then.
    if (_audioSource) _audioSource->Object().Destroy();
}

void DropItemAction::Describe(Fields& fields) {
    fields.Required("_activationZone", _activationZone);
    fields("_force", _force);
    fields.Required("_dropItem", _dropItem);
}

void DropItemAction::Drop() {
    auto& item = Instantiate(_dropItem, {.position = Object().Position()}).Get<Rigidbody>();
    // The default impulse of 5 gives an item of mass 2 a change in speed of 2.5.
    item.AddForce(Object().Forward() * _force, ForceMode::Impulse);
    OnItemSpawned.Raise(item);
}

void MoveAction::Describe(Fields& fields) {
    fields.Required("_activationZone", _activationZone);
    fields("_animationTime", _animationTime);
    fields("_position", _position);
    fields("_activationClip", _activationClip);
    fields("_deactivationClip", _deactivationClip);
}

void MoveAction::OnCreate() {
    // Both moves are reckoned from this stored place, so an interrupted or repeated move adds no
    // drift. From (1, 0, 0) with _position (0, 2, 0) it goes to (1, 2, 0), and back to (1, 0, 0).
    _defaultPosition = Object().LocalPosition();
    _activationZone->OnActivated.Subscribe(this, [this] { MoveBy(_position, _activationClip); });
    _activationZone->OnDeactivated.Subscribe(this, [this] { MoveBy(Vec3(0), _deactivationClip); });
}

void MoveAction::MoveBy(Vec3 offset, const SoundClip& clip) {
    _tween.Play(this, MoveLocalTo(Object(), _defaultPosition + offset, _animationTime).On(TweenClock::FixedStep));
    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), clip);
}

void RotateAction::Describe(Fields& fields) {
    fields.Required("_activationZone", _activationZone);
    fields("_animationTime", _animationTime);
    fields("_rotation", _rotation);
}

void RotateAction::OnCreate() {
    _activationZone->OnActivated.Subscribe(this, [this] { TurnTo(Euler(_rotation.x, _rotation.y, _rotation.z)); });
    // The resting rotation is captured here, at creation, before any turn. The turn itself is
    // absolute: at rest at 30 degrees with _rotation.y 90, it ends at 90 and not at 120.
    _activationZone->OnDeactivated.Subscribe(this, [this, atRest = Object().LocalRotation()] { TurnTo(atRest); });
}

}  // namespace Cragspire::Levels::Prison
