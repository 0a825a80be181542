#pragma once

#include "character/player/player.h"
#include "tools/drive/session.h"

namespace Drive {

/// The human's character, active or not; null outside a level.
MOSSGATE::StrideKit::Player* FindPlayer(Session& session);

}  // namespace Drive
