/*
 * Adds the component types for the character's look and sound to the registry in one call, which
 * RegisterCharacter makes as its last step.
 */
#include "character/presentation/register_presentation.h"

#include "character/player/player.h"
#include "character/presentation/follow_animation_controller.h"
#include "character/presentation/player_animator.h"
#include "character/presentation/player_audio.h"
#include "character/presentation/player_footsteps.h"
#include "character/presentation/player_lean.h"
#include "character/presentation/player_particles.h"
#include "character/presentation/player_stable_position.h"
#include "character/presentation/shadow_controller.h"
#include "character/presentation/show_through_others.h"
#include "character/presentation/trails.h"

namespace Cragspire {

void RegisterPresentation(Registry& registry) {
    // A new presentation component needs its header above and its name here, qualified where it
    // lies in a nested namespace, as with Character::JumpParticles.
    registry.AddAll<PlayerAnimator, PlayerAudio, PlayerFootsteps, PlayerLean, PlayerParticles, PlayerSpinTrail,
                    Character::JumpParticles, Pool::ParticlesPool, TrailSpawner, TrailEffect, TrailCleaner,
                    PlayerStablePosition, ShadowController, FollowAnimationController, ShowThroughOthers>();
}

}  // namespace Cragspire
