#pragma once

// The first include of the game's headers: the engine's basics, usable without a prefix in each of the game's
// namespaces. Where the game has a name of its own that the engine has too, the game's wins.

#include "engine/engine.h"

namespace Cragspire {
using namespace Engine;
}

namespace MOSSGATE {
using namespace Engine;
}

namespace Hurdleland {
using namespace Engine;
}
