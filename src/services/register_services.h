/*
 * Declares the one call that registers the services' component types.
 */
#pragma once

#include "core/game.h"

namespace Cragspire {

void RegisterServices(Registry& registry);

}  // namespace Cragspire
