/*
 * Presses a bot's jump button for it, on entering a jump point, on request or while touching a
 * dead zone. The requests end in one running sequence, which a new request replaces; it takes its
 * delays and chances from the jump data it was started with.
 */
#include "bots/jumps/jump_handler.h"

#include "bots/brain/bot_states.h"
#include "bots/utils/chance.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void JumpHandler::Construct(Bot& bot) {
    _bot = bot;
    // After a death no earlier jump restricts the next point.
    bot.Broker().Dead.Base.Subscribe(this, [this] { _startJumpPoint = nullptr; });
}

void JumpHandler::OnTriggerEnter(Collider& other) {
    JumpPoint* point = other.Object().Find<JumpPoint>();
    if (!point || !_bot) return;
    // Set before the roll below, because Data reads it to find this point's own chance.
    _currentJumpPoint = point;
    if (!_bot->States().IsIn<MovementState>() || !Chance::Default(Data().ChanceJump) || !PassesLinkRule(*point)) return;
    _startJumpPoint = point;
    Jump(point->CanDoubleJump);
}

void JumpHandler::Jump(const JumpData& jumpData, bool canDoubleJump) {
    if (!_bot->ControlFlags.CanJump) return;
    _jumping.Cancel();
    _jumping = Start(JumpSequence(jumpData, canDoubleJump));
}

const JumpData& JumpHandler::Data() const {
    return _currentJumpPoint && _currentJumpPoint->OverrideJumpData ? _currentJumpPoint->jumpData
                                                                    : _bot->Settings().jump;
}

/// Keeps a bot from jumping again where it lands, in the point that serves the way back.
bool JumpHandler::PassesLinkRule(const JumpPoint& point) const {
    // After a jump at A that links to B, B follows A's `CanJumpOnLinkPoint`. A point that links to
    // A without being A's own link is refused; others pass.
    if (!_startJumpPoint) return true;
    if (_startJumpPoint->LinkJumpPoint == &point) return _startJumpPoint->CanJumpOnLinkPoint;
    return point.LinkJumpPoint != _startJumpPoint;
}

// `data` is taken by value, as the sequence outlives the call that passed a reference.
Task<> JumpHandler::JumpSequence(JumpData data, bool canDoubleJump) {
    co_await Press(data.JumpDelayRange);
    if (canDoubleJump && Chance::Default(data.ChanceDoubleJump)) {
        co_await Delay(Rng().Range(data.DoubleJumpDelayRange));
        co_await Press(data.JumpDelayRange);
    }
    co_await Delay(data.Cooldown);
}

/// Holds the button for the updates of one frame.
Task<> JumpHandler::Press(Vec2 delayRange) {
    _isPressDue = true;
    // With two jumps already counted, the press waits until the counter drops.
    co_await WaitUntil([this] { return _bot->Get<Player>().jumpCounter() < 2; });
    co_await Delay(Rng().Range(delayRange));
    const Ref<BotInput> input = _bot->Get<BotInput>();
    input->IsJumping = true;
    // The input may be gone by the time this runs, hence the test.
    const Finally release([input] {
        if (input) input->IsJumping = false;
    });
    co_await EndOfUpdate();
    _isPressDue = false;
}

void BotDeadZone::Describe(Fields& fields) {
    fields.Required("_jumpHandler", _jumpHandler);
}

void BotDeadZone::OnTriggerStay(Collider& other) {
    if (other.Object().IsOnLayer("DeadZone")) _jumpHandler->Jump(true);
}

}  // namespace Cragspire::BotSystem
