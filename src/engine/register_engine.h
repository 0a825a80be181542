#pragma once

namespace Engine {

class Registry;

/// Registers every type of the engine that content can name.
void RegisterEngine(Registry& registry);

}  // namespace Engine
