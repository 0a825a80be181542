/*
 * Carries a platform up from its resting place and back down each time its zone is activated while
 * it waits below. RideUpAndDown() is the timetable, setting the stage and beginning each leg,
 * while PlatformUpdate() does the moving. They meet in _startPosition, _target and _iterator,
 * which BeginLeg() sets together.
 */
#include "special_levels/prison/activation/lift_action.h"

#include "core/settings/sound_holder.h"
#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace Cragspire::Levels::Prison {

void LiftAction::Describe(Fields& fields) {
    Platform::Describe(fields);  // NOLINT(bugprone-parent-virtual-call): the base's fields are about waypoints.
    fields.Required("_activationZone", _activationZone);
    fields("_animationTime", _animationTime);
    fields.Check("_animationTime", _animationTime > 0, "must be positive");
    fields("_pauseTime", _pauseTime);
    fields.Required("_position", _position);
    fields.Required("_soundParent", _soundParent);
    fields("_moveClip", _moveClip);
    fields("_cutPointClip", _cutPointClip);
    fields("OnPlatformStopped", OnPlatformStopped);
}

void LiftAction::OnCreate() {
    Platform::OnCreate();  // NOLINT(bugprone-parent-virtual-call)
    Object().SetLayer(LayerNamed("Platform"));
    Object().Get<Rigidbody>().SetKinematic(true);
    // PlatformUpdate() blends between these two even before the first ride, so they start equal to
    // keep the lift still.
    _defaultPosition = _startPosition = _target = Object().Position();
    _activationZone->OnActivated.Subscribe(this, [this] {
        // The zone raises this on a re-entry too. A second ride on top of the first would
        // overwrite its stage and target.
        if (CurrentWorkStage == WorkStage::Down) Start(RideUpAndDown());
    });
}

Task<> LiftAction::RideUpAndDown() {
    // Measured from rest and not from the present place: with _position 2 the top is 2 * 1.5834 =
    // 3.1668 above it on every ride.
    BeginLeg(_defaultPosition + Axis::Up * (_position * MetresPerUnit));
    co_await Delay(_animationTime);
    CurrentWorkStage = WorkStage::Up;
    co_await Delay(_pauseTime);

    OnPlatformStopped.Raise();
    PlayCutPoint();
    BeginLeg(_defaultPosition);
    co_await Delay(_animationTime);
    PlayCutPoint();
    CurrentWorkStage = WorkStage::Down;
}

void LiftAction::BeginLeg(Vec3 target) {
    CurrentWorkStage = WorkStage::Move;
    _startPosition = Object().Position();
    _target = target;
    _iterator = 0;
    Settings::SoundHolder::PlayOneShotDistanceLooped(*_soundParent, _moveClip, _animationTime);
}

void LiftAction::PlayCutPoint() const {
    Settings::SoundHolder::PlayOneShotDistance(_soundParent->Position(), _cutPointClip);
}

// It goes by its place and not by its stage, so that a leg is never left a frame short.
void LiftAction::PlatformUpdate() {
    if (_iterator >= _animationTime) return;
    _iterator += Time().Delta();
    CacheTransform();
    // The cap lands the lift exactly on _target: at 5.02 of 5 seconds, 1.004 becomes 1.
    Object().SetPosition(Lerp(_startPosition, _target, std::min(_iterator / _animationTime, 1.0F)));
    HandleAttachedTransforms();
}

}  // namespace Cragspire::Levels::Prison
