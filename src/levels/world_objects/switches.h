#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// A pressure pad. Without `autoToggle` it stays down after the first press.
class Panel final : public Component, public IEntityContact {
public:
    bool autoToggle = false;
    bool requireStomp = false;
    bool requirePlayer = false;
    SoundClip activateClip;
    SoundClip deactivateClip;
    Event<> OnActivate;
    Event<> OnDeactivate;

    void Describe(Fields& fields) override;
    void OnStart() override { Object().SetTag(GameTags::Panel); }
    void OnEntityContact(Entity& entity) override;
    void OnCollisionStay(const Collision& collision) override;

    bool activated() const { return m_activated; }
    void Activate() { SetActivated(true); }
    void Deactivate() { SetActivated(false); }

private:
    void SetActivated(bool isActivated);
    void Watch();
    Task<> FollowActivators();
    bool IsPressed() const;

    Ref<Collider> m_entityActivator;
    Ref<Collider> m_otherActivator;
    TaskHandle m_watch;
    bool m_activated = false;
};

/// A trigger that tells its listeners who comes and goes.
class Volume final : public Component {
public:
    Event<> onStart;
    Event<> onEnter;
    Event<> onExit;
    bool playerOnly = false;
    SoundClip enterClip;
    SoundClip exitClip;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { Announce(other, enterClip, onEnter); }
    void OnTriggerExit(Collider& other) override { Announce(other, exitClip, onExit); }

private:
    bool ValidCollider(const Collider& other) const;
    void Announce(const Collider& other, const SoundClip& clip, const Event<>& event) const;
};

/// An on/off switch that follows a request after a delay, and passes each change on.
class Toggle final : public Component {
public:
    bool state = true;
    float delay = 0;  ///< Seconds.
    std::vector<Ref<Toggle>> multiTrigger;
    Event<> onActivate;
    Event<> onDeactivate;

    void Describe(Fields& fields) override;

    /// Replaces a request that is still pending.
    void Set(bool value);

private:
    Task<> SetRoutine(bool value);

    TaskHandle m_pending;
};

/// Becomes the respawn point of the first player who enters it.
class Checkpoint final : public Component {
public:
    Ref<SceneObject> respawn;
    SoundClip clip;
    Event<> OnActivate;

    void Describe(Fields& fields) override;
    void OnCreate() override { Object().Get<Collider>().SetTrigger(true); }
    void OnTriggerEnter(Collider& other) override;

    bool activated() const { return m_activated; }
    void Activate(Player& player);

private:
    bool m_activated = false;
};

}  // namespace MOSSGATE::StrideKit
