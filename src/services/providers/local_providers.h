#pragma once

#include "core/game.h"

namespace Cragspire::Services {

/// Hands the world a local stand-in for every outside service. A port to a real store replaces this call.
void ProvideLocalProviders(World& world);

}  // namespace Cragspire::Services
