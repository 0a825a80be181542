/*
 * Declares the call that adds the power-up components to a registry.
 */
#pragma once

#include "core/game.h"

namespace Cragspire {

void RegisterPowerUps(Registry& registry);

}  // namespace Cragspire
