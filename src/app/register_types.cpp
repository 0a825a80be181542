#include "app/register_types.h"

#include "economy/register_economy.h"
#include "engine/register_engine.h"

namespace Cragspire {

Engine::Registry AllTypes() {
    Engine::Registry registry;
    Engine::RegisterEngine(registry);
    RegisterEconomy(registry);
    return registry;
}

}  // namespace Cragspire
