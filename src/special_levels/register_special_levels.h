/*
 * Declares the call that adds the special levels' component types to a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterSpecialLevels(Engine::Registry& registry);

}  // namespace Cragspire
