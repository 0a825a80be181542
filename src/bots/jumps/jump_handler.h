#pragma once

#include "bots/core/bot_data.h"
#include "bots/jumps/jump_point.h"

namespace Cragspire::BotSystem {

/// Presses a bot's jump button: at jump points, and whenever it is told to.
class JumpHandler final : public Component, public IBotConstruct {
public:
    void Construct(Bot& bot) override;
    void OnTriggerEnter(Collider& other) override;

    /// Each replaces a jump that is under way, and does nothing while the bot may not jump.
    void Jump(bool canDoubleJump) { Jump(Data(), canDoubleJump); }
    void Jump(const JumpData& jumpData, bool canDoubleJump);
    /// From the call to the end of the cooldown.
    bool IsJumping() const { return _jumping.IsRunning(); }
    /// A press is due within its delay.
    bool IsAboutToJump() const { return IsJumping() && _isPressDue; }
    /// Those of the jump point entered last, if it has its own, or else the bot's.
    const JumpData& Data() const;

private:
    bool PassesLinkRule(const JumpPoint& point) const;
    Task<> JumpSequence(JumpData data, bool canDoubleJump);
    Task<> Press(Vec2 delayRange);

    Ref<Bot> _bot;
    Ref<JumpPoint> _startJumpPoint;    ///< Where it last jumped.
    Ref<JumpPoint> _currentJumpPoint;  ///< The one it last entered.
    TaskHandle _jumping;
    bool _isPressDue = false;
};

/// A sensor on a bot, which makes it jump for as long as it touches a dead zone.
class BotDeadZone final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<JumpHandler> _jumpHandler;
};

}  // namespace Cragspire::BotSystem
