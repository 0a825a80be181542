/*
 * Adds the component types of the rope level to the registry, together with the ragdoll parts that
 * its characters use.
 */
#include "special_levels/rope/register_rope.h"

#include "engine/content/registry.h"
#include "special_levels/ragdoll/character_ragdolls.h"
#include "special_levels/rope/rope_stats_bonus_zone.h"

namespace Cragspire {

void RegisterRope(Registry& registry) {
    using namespace Levels::Rope;
    registry
        .AddAll<RopeLevelManager, RopeLevelController, RopeStatsBonusZone, RopeBonusTimeView, OnRopeEnterSoundPlayer>();
    registry.AddAll<BodyGroup, RagdollRig, RagdollTrigger, RagdollAlwaysZone, RagdollZoneSensor>();
    // Only the two concrete ragdolls are listed; the base class they share is not.
    registry.AddAll<PlayerRagdollEnableOnTrigger, BotRagdollEnableOnTrigger>();
}

}  // namespace Cragspire
