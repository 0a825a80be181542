#pragma once

#include "levels/spawned_effect.h"

namespace Cragspire {

inline constexpr std::string_view DeadZoneTag = "DeadZone";

/// Kills the character that carries it, the player or a bot, when that touches a trigger tagged "DeadZone".
class DeadZoneTriggerHandler final : public Component {
public:
    /// The game's one signal of a death.
    Event<> OnZoneEnter;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override { _deathParticles.Destroy(); }

    /// Hides the character unless it is a bot.
    void Kill();

private:
    Levels::SpawnedEffect _deathParticles;
    SoundClip _deathClip;
    bool _needToPlaySound = false;
    bool _bot = false;
};

/// A loose thing that is gone once it falls off the course.
class DestroyOnDeadZone final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Turns the killing volumes below its object into dead zones.
class DeadZoneToLayer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts all that is tagged "DeadZone" on the layer that bots watch for.
    void SetLayers() const;
    /// Tags all that is tagged "KillZoneVisible" as "DeadZone".
    void SetTags() const;
};

}  // namespace Cragspire
