#pragma once

#include "character/player/player.h"
#include "tools/drive/session.h"

namespace Drive {

/// To the millimetre.
Engine::Json RoundedVector(Engine::Vec3 vector);

/// The human's character, active or not; null outside a level.
MOSSGATE::StrideKit::Player* FindPlayer(Session& session);

}  // namespace Drive
