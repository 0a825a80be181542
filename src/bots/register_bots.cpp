/*
 * Adds the bots' types to the engine's registry, grouped by area: core, commands, targets, jumps,
 * zones, spawning and looks. It is a plain list of calls that keeps no state of its own.
 */
#include "bots/register_bots.h"

#include "bots/brain/dead_handler.h"
#include "bots/core/bot_single_updater.h"
#include "bots/course/course_guide.h"
#include "bots/jumps/jump_handler.h"
#include "bots/jumps/zone_link.h"
#include "bots/looks/bot_outfit.h"
#include "bots/looks/bot_view.h"
#include "bots/looks/name_tag.h"
#include "bots/maniac/maniac.h"
#include "bots/routes/destination_holders.h"
#include "bots/spawning/spawn_checkers.h"
#include "bots/spawning/spawner_options.h"
#include "bots/zones/ball_zone.h"
#include "bots/zones/interaction_zones.h"
#include "bots/zones/move_platform_path.h"
#include "bots/zones/moving_platform_zones.h"
#include "engine/content/registry.h"

namespace Cragspire {

// The directive inside the body saves the `BotSystem` prefix without opening that namespace to the
// rest of the file.
void RegisterBots(Registry& registry) {
    using namespace BotSystem;
    registry.AddAll<Bot, BotComponentsHolder, BotSettings, BotInput, PathOriginPoint, BotSingleUpdater, BotBehaviour,
                    DeadHandler>();
    registry.AddAll<IdleCommand, MoveCommand, JumpCommand, LeaveCommand, JumpLadderCommand>();
    // Target modes stand beside the marker type that they serve, together with the path data that
    // a target can bring along.
    registry.AddAll<TargetPoint, PointTargetMode, RandomPointTargetMode, RangeTargetMode, SequenceTargetMode,
                    EmptyPathData, CustomPathData>();
    // The holders are listed, but not the `DestinationPoint` that they return: they build it
    // themselves with `make_shared`.
    registry.AddAll<DestinationPointHolderCourse, DestinationPointHolderZudida, DestinationPointHolderManiac>();
    registry.AddAll<JumpHandler, JumpPoint, JumpPointSetter, ZoneLink, BotDeadZone>();
    registry.AddAll<ZoneHandler, InteractionDetector, BotPlatformTrigger, BallZone, BallTrigger, MovingPlatformZone,
                    MovingPlatformTarget>();
    registry.AddAll<ForceNextPointInteractionZone, LeaveZone, RecalculatePathZone>();
    // These types are listed rather than `AstarPathUpdater` and `WaypointPathUpdater`, whose
    // constructors need a `Bot`.
    registry.AddAll<SetAstarPathUpdaterZone, SetWaypointPathUpdaterZone, SetMovePlatformPathUpdater>();
    registry.AddAll<BotSpawner, BotViewOption, PlayParticleSpawnerOption, SpeedMultiplierSpawnerOption,
                    SpawnerCourseCreatedOption>();
    registry.AddAll<SetAstarPathUpdaterSpawnerOption, SetWaypointPathUpdaterSpawnerOption>();
    registry.AddAll<FrameratePossibleSpawnChecker, LavaPossibleSpawnChecker, LavaPossibleRespawnChecker>();
    // `ManiacTrigger` belongs with the option, which has a required reference to one.
    registry.AddAll<SpawnerManiacCreatedOption, ManiacTrigger, ManiacAudioTrigger>();
    registry.AddAll<CourseRoute, HandLaidWay, CourseGuideSpawnerOption>();
    // `BotPreset` is not needed here, since `OutfitPresetHolder` reads its presets straight into a
    // vector.
    registry.AddAll<BotNicknameView, NameTag, AnimationDisabler, BotOutfit, OutfitPresetHolder, Character::SoloDress>();
    registry.AddAll<BotSkinChanger, BotSkinItemSpawner, BotItemWithEventSpawner, SpawnedItemSkinChanger>();
}

}  // namespace Cragspire
