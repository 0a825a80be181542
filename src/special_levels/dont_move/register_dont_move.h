/*
 * Declares the one call that registers the dont-move level's types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterDontMove(Engine::Registry& registry);

}  // namespace Cragspire
