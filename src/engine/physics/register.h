/*
 * Declares the physics registration; the forward declaration spares includers the registry's own
 * header.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace Engine
