/*
 * Hands the package's types to the engine's registry, one AddAll for each group that works
 * together, from pickups and enemies to the menus.
 */
#include "levels/package/register_package.h"

#include "levels/package/enemy/enemy_presentation.h"
#include "levels/package/enemy/enemy_states.h"
#include "levels/package/flow/level.h"
#include "levels/package/flow/level_endings.h"
#include "levels/package/flow/level_score.h"
#include "levels/package/flow/package_scene.h"
#include "levels/package/game/game_saver.h"
#include "levels/package/game/package_game.h"
#include "levels/package/items/boxes.h"
#include "levels/package/items/pickable.h"
#include "levels/package/ui/cards.h"
#include "levels/package/ui/hud.h"
#include "levels/package/ui/navigation.h"

namespace Cragspire {

void RegisterPackage(Engine::Registry& registry) {
    registry.AddAll<Collectable, Star, ItemBox, Pickable, Breakable>();
    registry.AddAll<Enemy, EnemyStats, EnemyStatsManager, EnemyStateManager, EnemyAnimator, EnemyAudio>();
    registry.AddAll<IdleEnemyState, WaypointEnemyState, FollowEnemyState>();
    registry.AddAll<Level, LevelStarter, LevelPauser, LevelScore, LevelRespawner, LevelFinisher, LevelController,
                    PackageScene>();
    registry.AddAll<MOSSGATE::StrideKit::Game, GameSaver, GameController>();
    // UICardList is not listed, since it only serves as the base of UILevelList and UISaveList. A
    // further kind of list or card is registered by its own concrete type.
    registry.AddAll<HUD, UILevelCard, UILevelList, UISaveCard, UISaveList, UIFocusKeeper, UIHorizontalAutoScroll>();
}

}  // namespace Cragspire
