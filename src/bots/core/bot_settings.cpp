/*
 * Binds a bot's tuning to its names in the content; a value that is not required keeps the default
 * from its struct.
 */
#include "bots/core/bot_settings.h"

#include "engine/content/fields.h"

namespace Cragspire::BotSystem {

void MovementData::Describe(Fields& fields) {
    fields.Required("BotSpeedRange", BotSpeedRange);
    fields.Required("RecalculateSpeedFactorTime", RecalculateSpeedFactorTime);
    fields.Required("BotSpeedInJump", BotSpeedInJump);
}

// IsNull is not read here, so only code can set it.
void PathData::Describe(Fields& fields) {
    fields("RecalculatePathTime", RecalculatePathTime);
    fields("RecalculatePathTimeAfterComplete", RecalculatePathTimeAfterComplete);
    fields.Required("FinalDistance", FinalDistance);
    // Left out, it stays 0. That is less than the 1 m by which a waypoint is lowered in the air,
    // so none is reached during a jump.
    fields("AirNextWaypointDistance", AirNextWaypointDistance);
    fields("NextWaypointDistance", NextWaypointDistance);
    fields("ChanceIdleAfterComplete", ChanceIdleAfterComplete);
}

void JumpData::Describe(Fields& fields) {
    fields("ChanceDoubleJump", ChanceDoubleJump);
    fields("ChanceJump", ChanceJump);
    fields("Cooldown", Cooldown);
    fields("JumpDelayRange", JumpDelayRange);
    fields("DoubleJumpDelayRange", DoubleJumpDelayRange);
}

void BotSettings::Describe(Fields& fields) {
    fields.Required("MovementData", movement);
    fields.Required("PathData", path);
    fields.Required("JumpData", jump);
}

}  // namespace Cragspire::BotSystem
