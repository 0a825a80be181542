#pragma once

#include "core/game.h"

namespace Engine {
class Slider;
}

namespace Cragspire::Levels::Prison {

/// A pressure zone. The player or a bot switches it on, and after a while it switches itself off.
class ActivationZone final : public Component {
public:
    Event<> OnActivated;  ///< Also when a new entry starts its time again.
    Event<> OnDeactivated;

    void Describe(Fields& fields) override;
    void OnCreate() override { _lastSoundTime = Time().Now(); }
    void OnTriggerEnter(Collider& other) override;

    /// Does nothing while it is on.
    void Activate();
    bool IsActive() const { return _isActive; }
    float Duration() const { return _activeTime; }

private:
    static constexpr float MIN_TIME_TO_PLAY = 0.1F;  ///< Seconds between two sounds of entry.

    void SwitchOn(bool withSound);
    Task<> SwitchOffLater();

    bool _isConstant = false;    ///< It never switches off.
    bool _canReactivate = true;  ///< An entry while it is on starts its time again.
    float _activeTime = 5;       ///< Seconds.
    SoundClip _activateClip;
    SoundClip _deactivateClip;

    bool _isActive = false;
    double _lastSoundTime = 0;
    TaskHandle _countdown;
};

/// A bar that shows the time that a zone has left.
class ActivationTimeView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Empty();
    Task<> RunDown();

    Ref<ActivationZone> _activationZone;
    Ref<Slider> _slider;
    TaskHandle _countdown;
};

}  // namespace Cragspire::Levels::Prison
