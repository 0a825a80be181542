/*
 * Declares the one call that registers the core's component types.
 */
#pragma once

#include "core/game.h"

namespace Cragspire {

void RegisterCore(Registry& registry);

}  // namespace Cragspire
