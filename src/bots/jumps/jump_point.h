#pragma once

#include "bots/core/bot_settings.h"

namespace Cragspire::BotSystem {

enum class ColliderType { Sphere, Box };

/// A trigger at a gap or a ledge, in which a moving bot jumps.
class JumpPoint final : public Component {
public:
    ColliderType colliderType = ColliderType::Sphere;  ///< Of the trigger that `ChangeCollider` makes.
    JumpData jumpData;
    bool OverrideJumpData = false;  ///< `jumpData` holds instead of the bot's own, until it enters another point.
    bool CanDoubleJump = true;
    Ref<JumpPoint> LinkJumpPoint;    ///< The point on the other side of the gap.
    bool CanJumpOnLinkPoint = true;  ///< If not, that point is switched off for good.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Replaces the object's collider by a trigger of the shape `colliderType`.
    Collider& ChangeCollider();
};

/// Places jump points from a template, for code that lays out a level.
class JumpPointSetter final : public Component {
public:
    void Describe(Fields& fields) override;

    JumpPoint& Place(const Placement& placement) const { return Instantiate(_jumpPoint, placement).Get<JumpPoint>(); }

private:
    Template _jumpPoint;
};

}  // namespace Cragspire::BotSystem
