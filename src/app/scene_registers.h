#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

/// Names the scopes, and the registers that they can list, to content.
void RegisterComposition(Engine::Registry& registry);

}  // namespace Cragspire
