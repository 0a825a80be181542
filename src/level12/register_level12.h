/*
 * Declares the level's single registration call; a forward declaration of Registry is enough.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterLevel12(Engine::Registry& registry);

}  // namespace Cragspire
