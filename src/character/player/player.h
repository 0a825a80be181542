#pragma once

#include "character/entity/entity.h"
#include "character/geometry/game_tags.h"
#include "character/health/health.h"
#include "character/player/player_contracts.h"
#include "character/player/player_events.h"
#include "character/player/player_input_manager.h"
#include "character/player/player_stats.h"

namespace Cragspire {
class Ladder;
}

namespace MOSSGATE::StrideKit {

class Pole;

class PlayerStateManager : public EntityStateManager {};

/// A climber, the human's or a bot's: they differ only in their input component. Its states call the moves below once
/// a frame, each in its own order; a move reads the active profile, and changes the state if it comes off.
class Player : public Entity {
public:
    Event<> OnSecondJump;
    /// Raised whenever it is placed: by `Build`, `Respawn` and `SetPositionAndRotation`.
    Event<Vec3, Quat> OnTeleport;
    PlayerEvents playerEvents;
    Ref<SceneObject> pickableSlot;
    Ref<SceneObject> skin;

    // Set by `Build`.
    Ref<PlayerInputManager> inputs;
    Ref<PlayerStatsManager> stats;
    Ref<Health> health;

    // Power-ups and zones write these. The three numbers are copied from the profile a frame after the start.
    float JumpHeight = 0;          ///< The speed at which a jump starts.
    float UpGravity = 0;           ///< While rising.
    float FallGravity = 0;         ///< While falling with the super jump on.
    bool IsNoclip = false;         ///< Flying, on the carpet.
    bool IsClampDisabled = false;  ///< Lets wind push it beyond its top speed.
    bool CanLadgeClimbing = true;  ///< Whether it grabs ladders.
    RuntimeStatsHolder RuntimeStats;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { m_fallStart.reset(); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Build() override;
    PlayerStats& CurrentStats() const { return stats->current(); }
    bool IsBot() const { return Object().Find<IBot>() != nullptr; }
    bool IsFlying() const override { return IsNoclip; }
    bool IsUnstable() const { return isSlope(); }
    bool isAlive() const { return !health->isEmpty(); }
    bool canStandUp() const;

    // Placing and hurting.

    /// Puts it there at rest, healed and idle. Its object is switched off and on again, and ends up active.
    void Respawn(Vec3 at, Quat rotation);
    /// Keeps the velocity and the state.
    void SetPositionAndRotation(Vec3 at, Quat rotation);
    void SetRespawn(Vec3 at, Quat rotation) { m_respawn = {at, rotation}; }
    const Pose& RespawnPose() const { return m_respawn; }
    /// Knocks it away from `origin`. Ignored while it is dead or recovering.
    void ApplyDamage(int amount, Vec3 origin) override;
    /// Empties its health and changes no state.
    void Die();

    // Running and falling.

    using Entity::Accelerate;
    using Entity::Decelerate;
    using Entity::Gravity;
    using Entity::SnapToGround;
    /// Where the stick points, as `Accelerate` takes it.
    Vec3 InputDirection() const;
    void Accelerate(Vec3 direction);
    void AccelerateToInputDirection() { Accelerate(InputDirection()); }
    void WaterAcceleration(Vec3 direction);
    void CrawlingAccelerate(Vec3 direction);
    void BackflipAcceleration();
    void Decelerate() { Decelerate(CurrentStats().deceleration); }
    void Friction();
    void RegularSlopeFactor();
    void Gravity();
    void SnapToGround() { SnapToGround(CurrentStats().snapForce); }
    void FaceDirectionSmooth(Vec3 direction) { FaceDirection(direction, CurrentStats().rotationSpeed); }
    void WaterFaceDirection(Vec3 direction) { FaceDirection(direction, CurrentStats().waterRotationSpeed); }
    void Fall();
    void PushRigidbody(Collider& other) { PushRigidbody(other, FromSelf(lateralVelocity())); }
    void PushRigidbody(Collider& other, Vec3 motion);

    // Jumping. The `Bot` forms do not count the jump.

    /// Jumps if it may and the button was pressed. A press that comes too early stays buffered.
    void Jump();
    void Jump(float speed);
    void BotJump(float speed);
    /// The velocity becomes `direction` times `distance`; the height takes no part, and the state stays.
    void DirectionalJump(Vec3 direction, float height, float distance);
    void BotDirectionalJump(Vec3 direction, float height, float distance);
    int jumpCounter() const { return m_jumpCounter; }
    void SetJumps(int amount) { m_jumpCounter = amount; }
    void ResetJumps() { m_jumpCounter = 0; }
    void ResetAirSpins() { m_airSpinCounter = 0; }
    void ResetAirDash() { m_airDashCounter = 0; }
    /// All three, as a landing does.
    void ResetAirMoves() { m_jumpCounter = m_airSpinCounter = m_airDashCounter = 0; }

    // Ladders, poles, ledges, walls and water.

    void GrabLadder(Collider& other);
    void ResetLadder() { m_isClimbing = false; }
    bool IsClimbing() const { return m_isClimbing; }
    Cragspire::Ladder* ladder() const { return m_ladder.Get(); }
    void GrabPole(Collider& other);
    Pole* pole() const { return m_pole.Get(); }
    /// The top of a ledge in front of its head.
    std::optional<RaycastHit> DetectingLedge(float forwardDistance, float downwardDistance) const;
    void LedgeGrab();
    Collider* ledge() const { return m_ledge.Get(); }
    void WallDrag();
    Vec3 lastWallNormal() const { return m_lastWallNormal; }
    void EnterWater(Collider& volume);
    void ExitWater() { m_onWater = false; }
    bool onWater() const { return m_onWater; }
    Collider* water() const { return m_water.Get(); }
    bool CanChangeToGravityField(const GravityField& field) const override;

    /// Shifts the model along the body's axes; the opposite offset undoes it.
    void OffsetSkin(Vec3 offset);
    void SetSkinParent(SceneObject& parent);
    void ResetSkinParent();

    // Abilities, which only an input component that reports them sets off.

    void Spin();
    void AirDive();
    void StompAttack();
    void Backflip(float force);
    void Dash();
    void Glide();
    void StartGrind();
    void PickAndThrow();
    void PickUp(IPickable& target);
    void Throw();
    void RemovePickable();
    bool holding() const { return static_cast<bool>(m_pickable); }
    IPickable* pickable() const { return m_pickable.Get(); }

protected:
    bool EvaluateLanding(const RaycastHit& hit) const override;
    void UpdateGravityField() override;
    void OnSlopeModeChanged(bool isSlope) override { CurrentStats().applySlopeFactor = isSlope; }

private:
    Task<> InitializeLocalStatsNextFrame();
    void InitializeLocalStats();
    bool IgnoreGravityFieldChanges() const;
    bool MayJump() const;
    float FallingGravity();

    Pose m_respawn;
    Pose m_skinInitialPose;
    Lifetime m_build;
    Ref<ISuperJump> _superJumpBonus;
    bool m_owesLocalStats = false;
    std::optional<double> m_fallStart;

    int m_jumpCounter = 0;
    int m_airSpinCounter = 0;
    int m_airDashCounter = 0;
    double m_lastDashTime = 0;

    Ref<Cragspire::Ladder> m_ladder;
    Ref<Pole> m_pole;
    Ref<Collider> m_ledge;
    Ref<Collider> m_water;
    Vec3 m_lastWallNormal{0};
    bool m_isClimbing = false;
    bool m_onWater = false;

    Ref<IPickable> m_pickable;
    Lifetime m_whileHolding;
};

using PlayerState = EntityState<Player>;

}  // namespace MOSSGATE::StrideKit

namespace Cragspire {
using namespace MOSSGATE::StrideKit;
}
