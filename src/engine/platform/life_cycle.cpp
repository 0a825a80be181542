/*
 * Moves a world into the background and back, undoing the flags in reverse; preferences are
 * flushed once both flags are set.
 */
#include "engine/platform/life_cycle.h"

#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace Engine {

void EnterBackground(World& world) {
    world.SetFocus(false);
    world.SetInBackground(true);
    world.Shared<Preferences>().Flush();
}

void EnterForeground(World& world, double secondsAway) {
    world.GetClock().PassInBackground(secondsAway);
    world.SetInBackground(false);
    world.SetFocus(true);
}

}  // namespace Engine
