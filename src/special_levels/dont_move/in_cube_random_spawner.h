#pragma once

#include "core/game.h"

namespace Engine {
class Container;
}

namespace Cragspire::Levels::DontMove {

/// Scatters copies of a template over a square at its own height: the coins of one game.
class InCubeRandomSpawner final : public Component {
public:
    void Describe(Fields& fields) override;

    void SpawnObjects();
    void ClearObjects();

private:
    Template _object;
    int _objectCount = 10;
    Vec3 _cubeSize{10};         ///< Metres; only x and z count.
    float _positionJitter = 1;  ///< Metres; the square's edge holds it in.
    Ref<Engine::Container> _objectResolver;
    std::vector<Ref<SceneObject>> _spawnedObjects;
};

}  // namespace Cragspire::Levels::DontMove
