/*
 * Declares the registration of the navigation components with a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterNavigation(Registry& registry);

}  // namespace Engine
