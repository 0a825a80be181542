/*
 * Declares the one call that registers the character's presentation components.
 */
#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

void RegisterPresentation(Engine::Registry& registry);

}  // namespace Cragspire
