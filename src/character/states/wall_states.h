#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// Slides down a wall with its back to it, ready to jump off.
class WallDragPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;

    Vec3 m_skinOffset{0};
};

/// Hangs from a ledge and moves along it. The body passes through the ledge until shortly after it lets go.
class LedgeHangingPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    static void Shimmy(Player& player, Vec3 hands, Vec3 wallNormal, float stick);
    static bool CanClimbOnto(Player& player, const RaycastHit& top, Vec3 oldForward);
    static Task<> ExitPlatformRoutine(Ref<Player> player, Ref<Collider> ledge);

    Ref<Collider> m_ledge;
    TaskHandle m_exitPlatformRoutine;
    Vec3 m_skinOffset{0};
    bool m_keepPlatform = false;  ///< The hang ends in a climb.
};

/// Pulls itself up and over. The model stays at the ledge meanwhile, for its animation to move it.
class LedgeClimbingPlayerState : public PlayerState {
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;

    Ref<SceneObject> m_skinClimbSlot;
    Ref<Platform> m_slotCarrier;
};

}  // namespace MOSSGATE::StrideKit
