/*
 * Declares the call that registers the prison level's component types.
 */
#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

void RegisterPrison(Engine::Registry& registry);

}  // namespace Cragspire
