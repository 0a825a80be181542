/*
 * Declares the function that adds the bots' types to a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterBots(Engine::Registry& registry);

}  // namespace Cragspire
