/*
 * Holds the one request of its object, queues itself with the active path finder, and passes the
 * result to the callback.
 */
#include "engine/navigation/path_requester.h"

#include <utility>

#include "engine/navigation/path_finder.h"

namespace Engine {

bool PathRequester::StartPath(Vec3 start, Vec3 end, Callback callback) {
    PathFinder* finder = PathFinder::Current();
    _callback = finder ? std::move(callback) : nullptr;
    if (!finder) return false;
    _start = start;
    _end = end;
    // A requester still in the queue keeps its place, and only the goal, start and callback
    // change.
    if (_queuedAt.Get() != finder) finder->_queue.emplace_back(this);
    _queuedAt = finder;
    return true;
}

void PathRequester::Answer(const NavMesh& mesh) {
    _queuedAt = nullptr;
    // Taken out first, because the callback may ask again.
    const Callback callback = std::exchange(_callback, nullptr);
    if (!callback) return;
    _path.error = !mesh.FindPath(_start, _end, _path.points);
    callback(_path);
}

}  // namespace Engine
