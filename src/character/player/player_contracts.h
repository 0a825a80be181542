#pragma once

#include "core/game.h"

// What the character needs of components that belong to higher layers.
namespace MOSSGATE::StrideKit {

/// Something that a player can carry and throw; it sits on the object of a solid collider.
class IPickable {
public:
    virtual ~IPickable() = default;
    virtual void PickUp(SceneObject& slot) = 0;
    virtual void Release(Vec3 direction, float force) = 0;
    /// Raised when it returns to its place, out of whoever's hands.
    virtual Event<>& RespawnEvent() = 0;
};

/// Something that a hitbox can smash.
class IBreakable {
public:
    virtual ~IBreakable() = default;
    virtual void Break() = 0;
};

/// The super-jump power-up, on the player's object or below it.
class ISuperJump {
public:
    virtual ~ISuperJump() = default;
    virtual bool IsSuperJumpActive() const = 0;
};

/// Marks the player on the same object as the computer's.
class IBot {
public:
    virtual ~IBot() = default;
};

}  // namespace MOSSGATE::StrideKit
