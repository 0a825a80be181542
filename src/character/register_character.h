/*
 * Declares the call that registers the character's types, presentation included.
 */
#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

void RegisterCharacter(Engine::Registry& registry);

}  // namespace Cragspire
