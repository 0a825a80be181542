/*
 * Registers the glass level's manager, the bridge's components and the bots' path data with the
 * content registry.
 */
#include "special_levels/glass/register_glass.h"

#include "engine/content/registry.h"
#include "special_levels/glass/level_init_9.h"

namespace Cragspire {

void RegisterGlassBridge(Registry& registry) {
    using namespace Levels::Level_9;
    registry.AddAll<LevelInit_9, GlassPlatform, GlassPair, GlassPairDetector, BotSystem::GlassPairPathData>();
}

}  // namespace Cragspire
