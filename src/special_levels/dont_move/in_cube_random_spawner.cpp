/*
 * Fills a flat rectangle around its own position with randomly placed copies of a template, and
 * remembers them so that they can be removed together.
 */
#include "special_levels/dont_move/in_cube_random_spawner.h"

#include "engine/content/fields.h"
#include "engine/injection/container.h"

namespace Cragspire::Levels::DontMove {

void InCubeRandomSpawner::Describe(Fields& fields) {
    fields.Required("_object", _object);
    fields("_objectCount", _objectCount);
    fields.Check("_objectCount", _objectCount >= 0, "must not be negative");
    fields("_cubeSize", _cubeSize);
    fields("_positionJitter", _positionJitter);
    fields.Inject(_objectResolver);
    fields.Operation("SpawnObjects", this, &InCubeRandomSpawner::SpawnObjects);
    fields.Operation("ClearObjects", this, &InCubeRandomSpawner::ClearObjects);
}

// New copies are added to those already remembered, so a second call without ClearObjects doubles
// the number. A count of 0 spawns nothing.
void InCubeRandomSpawner::SpawnObjects() {
    const Vec3 half = _cubeSize / 2.0F;
    const Vec3 centre = Object().Position();
    for (int i = 0; i < _objectCount; ++i) {
        const float jitterX = Rng().Range(-_positionJitter, _positionJitter);
        const float jitterZ = Rng().Range(-_positionJitter, _positionJitter);
        const float x = Rng().Range(-half.x, half.x);
        const float z = Rng().Range(-half.z, half.z);
        // The clamp keeps jitter from pushing a copy over the edge. With a size of 10, x = 4.8 and
        // a jitter of 0.9 make 5.7, which becomes 5.
        const Vec3 at{centre.x + std::clamp(x + jitterX, -half.x, half.x), centre.y,
                      centre.z + std::clamp(z + jitterZ, -half.z, half.z)};
        _spawnedObjects.emplace_back(_objectResolver->Instantiate(
            _object, {.parent = &Object(), .position = at, .rotation = Euler(0, -90, 90)}));
    }
}

void InCubeRandomSpawner::ClearObjects() {
    for (const Ref<SceneObject>& spawned : _spawnedObjects) {
        // A copy may have been destroyed during the game, so each reference is tested first.
        if (spawned) spawned->Destroy();
    }
    _spawnedObjects.clear();
}

}  // namespace Cragspire::Levels::DontMove
