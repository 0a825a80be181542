#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

/// The gadgets of a course: the world objects, the props and the secret.
void RegisterWorldObjects(Engine::Registry& registry);

}  // namespace Cragspire
