/*
 * Passes one registry through the registration functions of six subsystems in turn, so the types
 * of a further subsystem become known only once its call is added here.
 */
#include "engine/register_engine.h"

#include "engine/animation/register_animation.h"
#include "engine/audio/register.h"
#include "engine/content/registry.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterRender(registry);
    RegisterUi(registry);
}

}  // namespace Engine
