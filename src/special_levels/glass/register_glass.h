/*
 * Declares the call that registers the glass bridge's components.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterGlassBridge(Engine::Registry& registry);

}  // namespace Cragspire
