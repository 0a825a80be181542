#pragma once

#include "engine/animation/tween.h"
#include "engine/content/asset_id.h"
#include "special_levels/prison/activation/activation_zone.h"

namespace Engine {
class AudioSource;
class Rigidbody;
}  // namespace Engine

// What an `ActivationZone` can set off.

namespace Cragspire::Levels::Prison {

/// Switches its object off for good.
class DisableAction final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<ActivationZone> _activationZone;
};

/// An alarm that sounds until all of its zones are on at the same time.
class DisableSoundAction final : public Component {
public:
    Event<> OnSilenced;  ///< For its lamp.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { Silence(); }

private:
    void CheckActiveState();
    void Silence();

    std::vector<Ref<ActivationZone>> _activationZones;
    SoundClip _soundClip;
    Ref<AudioSource> _audioSource;
};

/// Throws one more loose item forward at each activation.
class DropItemAction final : public Component {
public:
    Event<Rigidbody&> OnItemSpawned;

    void Describe(Fields& fields) override;
    void OnCreate() override { _activationZone->OnActivated.Subscribe(this, &DropItemAction::Drop); }

private:
    void Drop();

    Ref<ActivationZone> _activationZone;
    float _force = 5;    ///< An impulse, so the item's mass sets its speed.
    Template _dropItem;  ///< Its root has a `Rigidbody`.
};

/// Holds its object aside while the zone is on.
class MoveAction final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void MoveBy(Vec3 offset, const SoundClip& clip);

    Ref<ActivationZone> _activationZone;
    float _animationTime = 0.5F;  ///< Seconds.
    Vec3 _position{0};            ///< From where it rests, in its parent's space.
    SoundClip _activationClip;
    SoundClip _deactivationClip;

    Vec3 _defaultPosition{0};
    TweenSlot _tween;
};

/// Holds its object turned while the zone is on.
class RotateAction final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void TurnTo(Quat rotation) { _tween.Play(this, RotateLocalTo(Object(), rotation, _animationTime)); }

    Ref<ActivationZone> _activationZone;
    float _animationTime = 0.5F;  ///< Seconds.
    Vec3 _rotation{0};            ///< Local Euler angles; not an offset.
    TweenSlot _tween;
};

}  // namespace Cragspire::Levels::Prison
