#pragma once

#include "bots/core/bot.h"
#include "bots/looks/bot_view.h"
#include "core/input/player_input_system.h"
#include "levels/player/player_view.h"
#include "special_levels/ragdoll/ragdoll_switch.h"

namespace Cragspire::Levels::Rope {

/// A fallen player can only look around, and the camera goes with the body.
class PlayerRagdollEnableOnTrigger final : public RagdollEnableOnTriggerBase {
public:
    void Describe(Fields& fields) override;

private:
    void InternalInit() override;
    void InternalSetRagdoll() override;
    void InternalStep() override;
    void InternalResetRagdoll() override;
    /// The controls are left to the level's manager.
    void OnDeadZoneEnter() override;
    void RestorePlayer() const;

    SoundClip _hitSound;
    Ref<PlayerView> _playerView;
    Ref<SceneObject> _followTransform;  ///< What the camera follows.
    Input::PlayerInputSystem* _playerInput = nullptr;
    Vec3 _initOffsetFollow{0};
};

/// A fallen bot stops thinking. List it in the bot's `_botConstructs`.
class BotRagdollEnableOnTrigger final : public RagdollEnableOnTriggerBase, public BotSystem::IBotConstruct {
public:
    void Describe(Fields& fields) override;
    void Construct(BotSystem::Bot& bot) override { _bot = bot; }

private:
    void InternalSetRagdoll() override;
    void InternalResetRagdoll() override;

    Ref<BotSystem::AnimationDisabler> _animationDisabler;  ///< It would switch the animator back on.
    Ref<BotSystem::Bot> _bot;
};

}  // namespace Cragspire::Levels::Rope
