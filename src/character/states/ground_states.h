#pragma once

#include "character/player/player.h"

namespace MOSSGATE::StrideKit {

/// Standing.
class IdlePlayerState : public PlayerState {
    void OnStep(Player& player) override;
};

/// Moving on the ground; the only state that grabs ladders.
class WalkPlayerState : public PlayerState {
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
};

/// Skidding to a stop; a jump against the facing is a backflip.
class BrakePlayerState : public PlayerState {
    void OnStep(Player& player) override;
};

/// The states in which the capsule is short.
class LowPlayerState : public PlayerState {
protected:
    static bool ShouldStandUp(Player& player) { return !player.inputs->GetCrouchAndCrawl() && player.canStandUp(); }

private:
    void OnEnter(Player& player) override { player.ResizeCollider(player.CurrentStats().crouchHeight); }
    void OnExit(Player& player) override { player.ResizeCollider(player.originalHeight()); }
};

class CrouchPlayerState : public LowPlayerState {
    void OnStep(Player& player) override;
};

class CrawlingPlayerState : public LowPlayerState {
    void OnStep(Player& player) override;
};

}  // namespace MOSSGATE::StrideKit
