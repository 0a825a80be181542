/*
 * Builds the type registry by passing one empty registry through the register function of each
 * layer, the engine's first, and returning it by value. Game does this before it creates its
 * world, which works from the filled registry. A new group of types needs its call added here
 * before content can name it.
 */
#include "app/register_types.h"

#include "app/scene_registers.h"
#include "bots/register_bots.h"
#include "character/register_character.h"
#include "core/register_core.h"
#include "economy/register_economy.h"
#include "engine/register_engine.h"
#include "level12/register_level12.h"
#include "levels/course/register_course.h"
#include "levels/register_levels.h"
#include "services/register_services.h"
#include "special_levels/register_special_levels.h"

namespace Cragspire {

Engine::Registry AllTypes() {
    Engine::Registry registry;
    Engine::RegisterEngine(registry);
    RegisterCore(registry);
    RegisterCharacter(registry);
    RegisterBots(registry);
    RegisterSpecialLevels(registry);
    RegisterLevel12(registry);
    RegisterEconomy(registry);
    RegisterServices(registry);
    RegisterComposition(registry);
    RegisterCourse(registry);
    RegisterLevels(registry);
    return registry;
}

}  // namespace Cragspire
