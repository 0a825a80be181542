#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

/// The character package's own game: pickups, the enemy, its level flow, its save slots and their menus.
void RegisterPackage(Engine::Registry& registry);

}  // namespace Cragspire
