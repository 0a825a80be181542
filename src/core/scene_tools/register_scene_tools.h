/*
 * Declares the single call that registers the scene tools, sparing callers their headers.
 */
#pragma once

#include "core/game.h"

namespace Cragspire {

void RegisterSceneTools(Registry& registry);

}  // namespace Cragspire
