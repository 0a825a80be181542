/*
 * Declares the one call that adds the course's types to a registry.
 */
#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

void RegisterCourse(Engine::Registry& registry);

}  // namespace Cragspire
