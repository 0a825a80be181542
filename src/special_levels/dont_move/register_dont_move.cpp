/*
 * Adds the component types of the dont-move level to the registry it is given: the props, the
 * managers and spawners, the windows, and the bots' options and checks. It keeps no state of its
 * own.
 */
#include "special_levels/dont_move/register_dont_move.h"

#include "engine/content/registry.h"
#include "special_levels/dont_move/bots/dont_move_bots.h"
#include "special_levels/dont_move/dont_move_manager.h"
#include "special_levels/dont_move/dont_move_view.h"
#include "special_levels/dont_move/dont_move_windows.h"
#include "special_levels/dont_move/in_cube_random_spawner.h"
#include "special_levels/dont_move/killer.h"
#include "special_levels/dont_move/move_seeker.h"
#include "special_levels/dont_move/player_teleport.h"
#include "special_levels/dont_move/watcher_props.h"

namespace Cragspire {

void RegisterDontMove(Registry& registry) {
    using namespace Levels::DontMove;
    using namespace BotSystem;
    // The using directives above cover the level's and the bots' types; the view and windows under
    // UI::Levels::DontMove still need their full names.
    registry.AddAll<MoveSeeker, Killer, DollView, DoorView, UI::Levels::DontMove::DontMoveView>();
    registry.AddAll<DontMoveManager, InCubeRandomSpawner, PlayerTeleport, BotWinTrigger, DontMoveBotManager>();
    registry.AddAll<UI::Levels::DontMove::EndDontMoveWindow, UI::Levels::DontMove::GameOverDontMove>();
    registry.AddAll<DontMoveSpawnerOption, DontMoveSpawnerAfterRespawnOption, DontMovePossibleRespawnChecker,
                    DestinationPointHolderDontMove>();
}

}  // namespace Cragspire
