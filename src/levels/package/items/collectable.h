#pragma once

#include "character/player/player.h"

namespace Engine {
class ParticleSystem;
}

namespace MOSSGATE::StrideKit {

/// A pickup, which may pop out of a box, bounce about and expire. What it gives is up to the listeners of `onCollect`.
class Collectable : public Component {
public:
    bool collectOnContact = true;
    bool resetTransform = false;    ///< It leaves its parent when it is created.
    int times = 1;                  ///< How often one collection raises `onCollect`.
    float ghostingDuration = 0.5F;  ///< Seconds from its start in which it cannot be collected.
    Ref<SceneObject> display;
    SoundClip clip;
    Ref<ParticleSystem> particle;
    PlayerEvent onCollect;

    bool hidden = false;              ///< It shows only for a moment, when it is collected.
    float quickShowHeight = 2;        ///< Metres.
    float quickShowDuration = 0.25F;  ///< Seconds.
    float hideDuration = 0.5F;        ///< Seconds at the top.

    bool hasLifeTime = false;
    float lifeTimeDuration = 5;  ///< Seconds.

    bool usePhysics = false;
    float minForceToStopPhysics = 3;  ///< Metres a second; after a lower bounce it rests.
    float collisionRadius = 0.5F;     ///< Metres.
    float gravity = 15;               ///< Metres a second squared.
    float bounciness = 0.98F;         ///< The share of its speed that a bounce leaves.
    float maxBounceYVelocity = 10;    ///< Metres a second.
    bool randomizeInitialDirection = true;
    Vec3 initialVelocity{0, 12, 0};
    SoundClip collisionClip;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

    virtual void Collect(Player& player);
    void Vanish();

private:
    void InitializeTransform();
    void InitializeVelocity();
    void Fly();
    void Bounce(Vec3 normal);
    void PlayAlone(const SoundClip& sound);
    Task<> CollectRoutine(Ref<Player> player);
    Task<> QuickShowRoutine();

    float m_age = 0;  ///< Seconds.
    bool m_ghosting = true;
    bool m_vanished = false;
    Vec3 m_velocity{0};
};

/// One of the level's stars. It is not shown again once its level has been finished with it.
class Star final : public Collectable {
public:
    int index = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Collect(Player& player) override;
    void Disable() { Object().SetActive(false); }
};

}  // namespace MOSSGATE::StrideKit
