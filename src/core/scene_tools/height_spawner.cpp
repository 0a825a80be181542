/*
 * Builds a column of copies upwards from a start object and files them under chunk objects. The
 * list of chunks is the only hold on the stack, so Clear works through it.
 */
#include "core/scene_tools/height_spawner.h"

#include "engine/content/fields.h"

namespace Cragspire::Tools {

void HeightSpawner::Describe(Fields& fields) {
    fields("_obj", _obj);
    fields("_chunkCount", _chunkCount);
    // Spawn divides by this number to group the copies, so 0 must not pass.
    fields.Check("_chunkCount", _chunkCount > 0, "must be positive");
    fields("_targetHeight", _targetHeight);
    fields("_objHeight", _objHeight);
    fields("_startPosition", _startPosition);
    fields.Operation("Spawn", this, &HeightSpawner::Spawn);
    fields.Operation("Clear", this, &HeightSpawner::Clear);
}

void HeightSpawner::Spawn() {
    // Returns before Clear, so unusable settings leave the old stack standing.
    if (_objHeight <= 0 || _targetHeight < _objHeight || !_startPosition || !_obj) return;
    Clear();
    // Rounded up to reach the full height: 10 m in pieces of 3 m takes 4 copies, at 0, 3, 6 and 9
    // m.
    const auto count = static_cast<int>(std::ceil(_targetHeight / _objHeight));
    for (int i = 0; i < count; ++i) {
        if (i % _chunkCount == 0) _spawnedObjects.emplace_back(World::Current().CreateObject("Chunk", &Object()));
        Instantiate(_obj, {_spawnedObjects.back().Get(),
                           _startPosition->Position() + Axis::Up * (static_cast<float>(i) * _objHeight)});
    }
    _startPosition->SetActive(false);
}

void HeightSpawner::Clear() {
    // A chunk may already be gone, hence the test.
    for (const Ref<SceneObject>& chunk : std::exchange(_spawnedObjects, {})) {
        if (chunk) chunk->Destroy();
    }
}

}  // namespace Cragspire::Tools
