#pragma once

#include "core/game.h"

namespace Cragspire::Tools {

/// Stacks copies of a template up to a height, in groups named "Chunk".
class HeightSpawner final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the stack.
    void Spawn();
    void Clear();

private:
    Template _obj;
    int _chunkCount = 50;
    float _targetHeight = 0;  ///< Metres.
    float _objHeight = 0;     ///< Metres.
    Ref<SceneObject> _startPosition;
    std::vector<Ref<SceneObject>> _spawnedObjects;
};

}  // namespace Cragspire::Tools
