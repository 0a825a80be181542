/*
 * Adds the component types of a course to the engine's registry in one call. Most go in by type
 * alone through AddAll, while two are given an explicit name.
 */
#include "levels/world_objects/register_world_objects.h"

#include "levels/props/ball_games.h"
#include "levels/props/decorations.h"
#include "levels/props/model_tools.h"
#include "levels/props/rocket.h"
#include "levels/props/timers.h"
#include "levels/props/travel.h"
#include "levels/secret/secret_item.h"
#include "levels/world_objects/displays.h"
#include "levels/world_objects/forces.h"
#include "levels/world_objects/hazards.h"
#include "levels/world_objects/movers.h"
#include "levels/world_objects/portal.h"
#include "levels/world_objects/switches.h"

namespace Cragspire {

void RegisterWorldObjects(Engine::Registry& registry) {
    registry.AddAll<Hazard, KillZone, Spring, ConveyorBelt, ForceField, Buoyancy, Panel, Volume, Toggle, Checkpoint>();
    registry.AddAll<Mover, Rotator, Floater, GridPlatform, Glider, MobileRig>();
    // Content knows this type by a name other than its class name, so the string must match the
    // content.
    registry.Add<TextSign>("Sign");
    // Two classes are called Portal. This one is qualified and named apart, so that it does not
    // clash with the unqualified Portal added below.
    registry.Add<MOSSGATE::StrideKit::Portal>("StrideKit.Portal");

    registry.AddAll<Trampoline, Portal, Props::Delay, CreateTimerLimitedOffer, ball, basket, FootballMinigame,
                    RpgScript, RocketScript>();
    registry.AddAll<PulseAnimation, RotateAnimation, moveObstacle, ClimbupSizeFitter, ReplaceModelWithCube, TEST_Map,
                    Lang_Level1>();
    registry.AddAll<SecretItem_CheaterMask, Levels::Secret::SecretWindow, Levels::Secret::RewardSecretWindow>();
}

}  // namespace Cragspire
