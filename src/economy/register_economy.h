/*
 * Declares the call that adds the economy components to a registry.
 */
#pragma once

#include "core/game.h"

namespace Cragspire {

void RegisterEconomy(Registry& registry);

}  // namespace Cragspire
