/*
 * Adds the colour level's component types to the registry in two groups: the level with its floor
 * and HUD panel, and the types for its bots.
 */
#include "special_levels/colour/register_colour.h"

#include "engine/content/registry.h"
#include "special_levels/colour/bots/color_block_routes.h"
#include "special_levels/colour/bots/color_block_zones.h"
#include "special_levels/colour/bots/color_blocks_option.h"
#include "special_levels/colour/change_color_level_manager.h"
#include "special_levels/colour/current_color_view.h"

namespace Cragspire {

void RegisterChangeColor(Registry& registry) {
    using namespace Levels::ChangeColor;
    using namespace BotSystem;
    // The level manager is named through Levels::Rope because neither using directive above opens
    // that namespace.
    registry.AddAll<Levels::Rope::ChangeColorLevelManager, ChangeColorMapController, ChangeColorGameController,
                    FieldPiece, EndPlatform, UI::Levels::ChangeColor::CurrentColorView>();
    registry.AddAll<DestinationPointHolderColorBlocks, ColorBlocksSpawnerOption, ColorBlockCanMoveOutSpawn, CanJumpZone,
                    ColorBLocksEndZone, ColorBlocksWinnerStage>();
}

}  // namespace Cragspire
