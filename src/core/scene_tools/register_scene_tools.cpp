/*
 * Registers the components of the scene tools in a single call, across the three namespaces they
 * live in. A new one has to join this list to be registered with them.
 */
#include "core/scene_tools/register_scene_tools.h"

#include "core/scene_tools/disable_object_by_distance.h"
#include "core/scene_tools/height_spawner.h"
#include "core/scene_tools/lightmap_info.h"
#include "core/scene_tools/player_camera_holder.h"
#include "core/scene_tools/ui_animator.h"
#include "engine/content/registry.h"

namespace Cragspire {

void RegisterSceneTools(Registry& registry) {
    registry.AddAll<Tools::DisableObjectByDistance, Tools::HeightSpawner, LightmapInfo, PlayerCameraHolder,
                    Hurdleland::Tools::UIAnimator>();
}

}  // namespace Cragspire
