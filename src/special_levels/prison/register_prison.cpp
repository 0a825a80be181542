/*
 * Enters the prison level's component types in the registry it is given. The types are listed by
 * hand, grouped as the level itself, activation, floor and movement zones, the boss, and the bots.
 * Helpers that are not components, such as `ZoneVisitors`, do not belong in these lists.
 */
#include "special_levels/prison/register_prison.h"

#include "special_levels/prison/activation/lift_action.h"
#include "special_levels/prison/activation/zone_actions.h"
#include "special_levels/prison/boss/boss_reactions.h"
#include "special_levels/prison/boss/chase_trigger.h"
#include "special_levels/prison/boss/rocket_launcher_zone.h"
#include "special_levels/prison/boss/rocket_missile.h"
#include "special_levels/prison/bots/prison_conditions.h"
#include "special_levels/prison/bots/prison_paths.h"
#include "special_levels/prison/bots/speed_stats_zones.h"
#include "special_levels/prison/prison_level_manager.h"
#include "special_levels/prison/win_trigger.h"
#include "special_levels/prison/zones/broken_floor.h"
#include "special_levels/prison/zones/fan_zone.h"
#include "special_levels/prison/zones/power_jump_zone.h"
#include "special_levels/prison/zones/speed_bonus_zone.h"

namespace Cragspire {

void RegisterPrison(Registry& registry) {
    using namespace Levels::Prison;
    using namespace BotSystem;
    registry.AddAll<PrisonLevelManager, WinTrigger>();
    registry.AddAll<ActivationZone, ActivationTimeView, DisableAction, DisableSoundAction, DropItemAction, MoveAction,
                    RotateAction, LiftAction>();
    // `PowerJumpZone` refers to its `PowerJumpDisableZone` objects through a field, but each is a
    // component of its own and needs its own entry.
    registry.AddAll<BrokenFloor, FanZone, PowerJumpZone, PowerJumpDisableZone, SpeedBonusZone>();
    registry.AddAll<BossHealth, BossDeathView, OpenOnBossDeath, ChaseTrigger, RocketLauncherZone, RocketMissile>();
    // The same holds for the speed stats pair, where the set zone points to its reset zone.
    registry.AddAll<SetLiftPathUpdaterZone, SetSpeedZonePathUpdaterZone, ActivationZoneCondition, DoorOpenedCondition,
                    SetSpeedStatsInteractionZone, ResetSpeedStatsInteractionZone>();
}

}  // namespace Cragspire
