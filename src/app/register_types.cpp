#include "app/register_types.h"

#include "engine/register_engine.h"

namespace Cragspire {

Engine::Registry AllTypes() {
    Engine::Registry registry;
    Engine::RegisterEngine(registry);
    return registry;
}

}  // namespace Cragspire
