#pragma once

#include "engine/content/registry.h"

namespace Cragspire {

/// Every type that content can name, from every layer.
Engine::Registry AllTypes();

}  // namespace Cragspire
