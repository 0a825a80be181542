#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {

/// A speed factor is the length of the stick: 1 is the character's top speed.
struct MovementData {
    Vec2 BotSpeedRange{0};                 ///< The factor on the ground is drawn from it.
    float RecalculateSpeedFactorTime = 0;  ///< Seconds between two draws.
    float BotSpeedInJump = 0;              ///< The factor in the air.

    void Describe(Fields& fields);
};

/// How a bot follows a path. In the air a waypoint counts as 1 m further down, so a shorter reach is never met there.
struct PathData {
    float RecalculatePathTime = 0;             ///< Seconds between two searches.
    Vec2 RecalculatePathTimeAfterComplete{0};  ///< Seconds from an arrival to the next search.
    float FinalDistance = 0;                   ///< Metres within which the target is reached.
    float AirNextWaypointDistance = 0;         ///< Metres within which a waypoint is reached during a jump.
    float NextWaypointDistance = 0;            ///< The same at other times.
    int ChanceIdleAfterComplete = 0;           ///< Percent.
    bool IsNull = false;                       ///< As an override: the bot's own settings hold.

    void Describe(Fields& fields);
};

struct JumpData {
    float ChanceDoubleJump = 0;    ///< Percent.
    float ChanceJump = 0;          ///< Percent of the jump points that fire.
    float Cooldown = 0;            ///< Seconds from the last press until the jump counts as over.
    Vec2 JumpDelayRange{0};        ///< Seconds before each press.
    Vec2 DoubleJumpDelayRange{0};  ///< Seconds more before the second.

    void Describe(Fields& fields);
};

/// A bot's tuning.
class BotSettings final : public Component {
public:
    MovementData movement;
    PathData path;
    JumpData jump;

    void Describe(Fields& fields) override;
};

}  // namespace Cragspire::BotSystem
