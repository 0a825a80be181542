#include "engine/register_engine.h"

#include "engine/animation/register_animation.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    RegisterAnimation(registry);
}

}  // namespace Engine
