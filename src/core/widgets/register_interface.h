#pragma once

#include "core/game.h"

namespace Cragspire {

/// The widgets, the window tools, the platform switches and the main menu.
void RegisterInterface(Registry& registry);

}  // namespace Cragspire
