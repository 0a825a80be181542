/*
 * Declares the one function that registers the lollipop level's types.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

void RegisterLollipop(Engine::Registry& registry);

}  // namespace Cragspire
