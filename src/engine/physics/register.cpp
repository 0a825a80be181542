/*
 * Hands the registry the physics component types in one call; a new type has to join the list
 * below.
 */
#include "engine/physics/register.h"

#include "engine/content/registry.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/character_mover.h"

namespace Engine {

void RegisterPhysics(Registry& registry) {
    registry.AddAll<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterMover, Rigidbody,
                    CharacterJoint>();
}

}  // namespace Engine
