/*
 * Registers the types that make up the character, in groups: the player with its managers and
 * listeners, the player states, platforms, climbing with gravity and volumes, cameras, and touch
 * input. The presentation components follow through a function of their own.
 */
#include "character/register_character.h"

#include "character/cameras/camera_speed_by_platform.h"
#include "character/cameras/player_camera.h"
#include "character/climbing/ladder.h"
#include "character/gravity/gravity_handler.h"
#include "character/health/hit_flash.h"
#include "character/platforms/falling_platform.h"
#include "character/platforms/moving_platform.h"
#include "character/platforms/rotating_platform.h"
#include "character/player/move_to_point.h"
#include "character/presentation/register_presentation.h"
#include "character/states/player_states.h"
#include "character/touch/camera_joystick.h"
#include "character/touch/input_axes_outer.h"
#include "character/volumes/entity_hitbox.h"
#include "character/volumes/entity_volume_effector.h"

namespace Cragspire {

void RegisterCharacter(Registry& registry) {
    registry.AddAll<Player, EntityController, Health, HitFlash, PlayerInputManager, PlayerStats, PlayerStatsManager,
                    PlayerStateManager, EntityStateManagerListener, PlayerEventListener, PlayerController,
                    CharacterMovement::MoveToPoint>();
    // States switch to one another by type, as SpinPlayerState does with Change<IdlePlayerState>.
    // A new state class joins this group.
    registry.AddAll<IdlePlayerState, WalkPlayerState, BrakePlayerState, CrouchPlayerState, CrawlingPlayerState,
                    FallPlayerState, HurtPlayerState, DiePlayerState, SpinPlayerState, AirDivePlayerState,
                    StompPlayerState, BackflipPlayerState, DashPlayerState, GlidingPlayerState, WallDragPlayerState,
                    LedgeHangingPlayerState, LedgeClimbingPlayerState, PoleClimbingPlayerState, SwimPlayerState,
                    RailGrindPlayerState, LadderPlayerState>();
    registry.AddAll<MovingPlatform, WaypointManager, FallingPlatform, RotatingPlatform, EmptyPlatform>();
    registry.AddAll<Ladder, Pole, GravityField, GravityHandler, EntityHitbox, EntityVolumeEffector>();
    registry.AddAll<Camera3D, CameraSpeedByPlatform, PlayerCamera>();
    registry.AddAll<Hurdleland::Tools::CameraJoystick, InputAxesOuter, UI::Input::AvailableScreenStickZone>();
    // The presentation types are listed beside their own includes, so this file needs just the one
    // header for them.
    RegisterPresentation(registry);
}

}  // namespace Cragspire
