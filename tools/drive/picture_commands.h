#pragma once

#include "engine/render/renderer.h"
#include "tools/drive/session.h"

namespace Drive {

/// Sets the graphics up at the first call of a launch, so that scripts that draw nothing need none.
Engine::Renderer& DrawFrame(Session& session);

}  // namespace Drive
