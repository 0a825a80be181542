#include "engine/register_engine.h"

#include "engine/content/registry.h"

namespace Engine {

void RegisterEngine([[maybe_unused]] Registry& registry) {
}

}  // namespace Engine
