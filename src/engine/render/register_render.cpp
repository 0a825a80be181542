/*
 * Hands the registry the ten rendering types in one call.
 */
#include "engine/render/register_render.h"

#include "engine/content/registry.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/line.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "engine/render/environment.h"
#include "engine/render/shapes/see_through.h"
#include "engine/render/shapes/shape.h"

namespace Engine {

void RegisterRender(Registry& registry) {
    // The types are template arguments, so a new one needs its header among the includes above as
    // well as its name here.
    registry.AddAll<Shape, Material, Environment, Camera, VirtualCamera, ParticleSystem, Trail, Line, BlobShadow,
                    SeeThrough>();
}

}  // namespace Engine
