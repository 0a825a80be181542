#pragma once

namespace Engine {
class Registry;
}

namespace Cragspire {

/// The figures level and its night variant: the figures, the hint, the cage, the cars and the manager.
void RegisterFigures(Engine::Registry& registry);

}  // namespace Cragspire
