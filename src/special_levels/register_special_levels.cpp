/*
 * Adds the component types of the special levels to the content registry, some directly and the
 * rest through one function for each group. The same registry is passed by reference through the
 * whole sequence.
 */
#include "special_levels/register_special_levels.h"

#include "engine/content/registry.h"
#include "levels/hud/progress_text_view.h"
#include "special_levels/colour/register_colour.h"
#include "special_levels/common/timer.h"
#include "special_levels/dont_move/register_dont_move.h"
#include "special_levels/figures/register_figures.h"
#include "special_levels/glass/register_glass.h"
#include "special_levels/lollipop/register_lollipop.h"
#include "special_levels/prison/register_prison.h"
#include "special_levels/rope/register_rope.h"
#include "special_levels/swing/swing_platform.h"

namespace Cragspire {

void RegisterSpecialLevels(Registry& registry) {
    registry.AddAll<Levels::DontMove::Timer, Levels::ProgressTextView>();
    RegisterPrison(registry);
    // The swing types are listed directly, so a new swing component has to be added to this line.
    registry.AddAll<Levels::SwingSystem::SwingPlatform, Levels::SwingSystem::SwingTrigger>();
    RegisterLollipop(registry);
    RegisterRope(registry);
    RegisterGlassBridge(registry);
    RegisterChangeColor(registry);
    RegisterFigures(registry);
    RegisterDontMove(registry);
}

}  // namespace Cragspire
