/*
 * Declares the call that adds the rope level's component types to a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterRope(Engine::Registry& registry);

}  // namespace Cragspire
