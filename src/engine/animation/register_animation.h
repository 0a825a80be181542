/*
 * Declares the animation registration with only a forward-declared registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace Engine
