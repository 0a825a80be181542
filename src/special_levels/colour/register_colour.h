/*
 * Declares the call that registers the colour level's component types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterChangeColor(Engine::Registry& registry);

}  // namespace Cragspire
