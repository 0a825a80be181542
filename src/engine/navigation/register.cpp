/*
 * Makes the three navigation components known to a registry, so that content can use them.
 */
#include "engine/navigation/register.h"

#include "engine/content/registry.h"
#include "engine/navigation/path_finder.h"
#include "engine/navigation/path_follower.h"

namespace Engine {

void RegisterNavigation(Registry& registry) {
    registry.AddAll<PathFinder, PathRequester, PathFollower>();
}

}  // namespace Engine
