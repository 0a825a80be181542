/*
 * Declares the call that adds the rendering types to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace Engine
