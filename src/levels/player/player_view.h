#pragma once

#include "levels/player/dead_zone.h"
#include "levels/spawned_effect.h"

namespace MOSSGATE::StrideKit {
class Player;
}  // namespace MOSSGATE::StrideKit

namespace Cragspire {
class PlayerStablePosition;
namespace Bonus {
class BonusHolder;
}
}  // namespace Cragspire

namespace Cragspire::Levels {

/// The human's character as a level's manager sees it: something to place, to bring back, and to hear the death of.
class PlayerView final : public Component {
public:
    Event<> OnPlayerDead;

    void Describe(Fields& fields) override;

    MOSSGATE::StrideKit::Player& GetPlayer() const { return *_player; }
    Bonus::BonusHolder& Bonuses() const { return *_bonusHolder; }
    Vec3 PlayerStartPos() const { return Object().Position() - SpawnOffset; }
    /// From a death to the next respawn.
    bool IsDead() const { return _isDead; }

    /// Builds and places the player, once. With `useStable`, a respawn at the origin means the last firm ground.
    void Init(bool useStable, Vec3 startPos, Quat rotation, bool useOffset = false);
    /// With `useOffset`, `position` is a place on the floor.
    void Respawn(Vec3 position, Quat rotation, bool useOffset = true);
    void Respawn(Vec3 position);
    void ForceStableRespawn();
    /// Hides the player.
    void Reset();
    void DeactivateBonuses() const;
    void ActivateBonuses() const;
    void PlayParticles();

private:
    static constexpr Vec3 SpawnOffset{0, 1, 0};

    void PlaceAt(Vec3 position, Quat rotation);
    void Die();

    Ref<MOSSGATE::StrideKit::Player> _player;
    Ref<DeadZoneTriggerHandler> _playerDeadZone;
    Ref<Bonus::BonusHolder> _bonusHolder;
    Ref<PlayerStablePosition> _stablePosition;
    SpawnedEffect _respawnParticles;
    SoundClip _spawnClip;
    Vec3 _particlesOffset{0, 1, 0};  ///< From the particles to the player.
    bool _useStable = false;
    bool _isDead = false;
};

}  // namespace Cragspire::Levels
