/*
 * Declares the entry point for registering levels; a forward declaration is enough for its
 * reference parameter.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterLevels(Engine::Registry& registry);

}  // namespace Cragspire
