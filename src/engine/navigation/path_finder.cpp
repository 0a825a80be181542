/*
 * Keeps the navigation mesh of a scene, its registry of links and the queue of waiting path
 * requests. Links and requests are only noted when they arrive. `Update` then works in a fixed
 * order: it bakes if a request waits without a mesh, applies changed links, and answers from the
 * front of the queue, so that answers see the new links. Direct queries bake on demand too, but do
 * not apply pending links.
 */
#include "engine/navigation/path_finder.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/navigation/path_requester.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Spreads the searches of walkers that set off together over a few frames.
constexpr size_t AnswersPerFrame = 2;

struct CurrentPathFinder {
    Ref<PathFinder> finder;
};

}  // namespace

PathFinder* PathFinder::Current() {
    return Shared<CurrentPathFinder>().finder.Get();
}

void PathFinder::Describe(Fields& fields) {
    fields("cellSize", _settings.cellSize);
    fields.Check("cellSize", _settings.cellSize > 0, "must be above 0");
    fields("cellHeight", _settings.cellHeight);
    fields.Check("cellHeight", _settings.cellHeight > 0, "must be above 0");
    fields("agentRadius", _settings.agentRadius);
    fields("agentHeight", _settings.agentHeight);
    fields("stepHeight", _settings.stepHeight);
    fields("maxSlope", _settings.maxSlope);
    fields("layers", _layers);
    fields("excludedTags", _excludedTags);
    fields("size", _size);
}

void PathFinder::Scan() {
    const auto limits = IsZero(_size) ? std::nullopt : std::optional(Bounds::Around(Object().Position(), _size));
    // Should baking fail, requests get errors from an empty mesh instead of a new attempt in every frame.
    _mesh = std::make_unique<NavMesh>(std::span<const ConvexShape>(), _settings);
    // A new mesh knows no links, so the next `Update` has to hand them over again.
    _linksChanged = true;
    _mesh = std::make_unique<NavMesh>(CollectSolids(), _settings, limits);
    // Listeners can already query the new mesh, but it has no links yet.
    OnScanned.Raise();
}

void PathFinder::EnsureScanned() {
    if (!_mesh) Scan();
}

void PathFinder::AddLink(std::shared_ptr<NavLink> link) {
    // Adding a link again makes no duplicate. It cancels a pending removal, and has changed ends
    // or costs applied.
    if (std::find(_links.begin(), _links.end(), link) == _links.end()) _links.push_back(link);
    link->status = LinkStatus::Pending;
    _linksChanged = true;
}

void PathFinder::RemoveLink(NavLink& link) {
    if (std::none_of(_links.begin(), _links.end(), [&](const auto& own) { return own.get() == &link; })) return;
    // The link stays registered, and in the mesh, until `ApplyLinks` runs. Links that are not
    // registered here are left untouched.
    link.status = LinkStatus::PendingRemoval;
    _linksChanged = true;
}

std::optional<Vec3> PathFinder::NearestPoint(Vec3 point) {
    EnsureScanned();
    return _mesh->NearestPoint(point);
}

bool PathFinder::FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& points) {
    EnsureScanned();
    return _mesh->FindPath(start, end, points);
}

void PathFinder::OnEnable() {
    Shared<CurrentPathFinder>().finder = this;
}

void PathFinder::OnDisable() {
    // Another finder may have taken the place since, and must keep it.
    if (Current() == this) Shared<CurrentPathFinder>().finder = nullptr;
}

void PathFinder::Update() {
    if (!_queue.empty()) EnsureScanned();
    if (_mesh && _linksChanged) ApplyLinks();
    // The number is fixed beforehand, so requests that callbacks add cannot prolong the loop.
    for (size_t left = std::min(_queue.size(), AnswersPerFrame); left > 0; --left) {
        const Ref<PathRequester> requester = _queue.front();
        // Removed before the answer, because its callback may append to the queue.
        _queue.erase(_queue.begin());
        if (requester) requester->Answer(*_mesh);
    }
}

std::vector<ConvexShape> PathFinder::CollectSolids() const {
    std::vector<ConvexShape> solids;
    for (const Collider* collider : World::Current().FindAll<Collider>()) {
        const SceneObject& object = collider->Object();
        // A mover would leave its shape in the mesh after moving away, so it counts only on a
        // static object.
        const bool stays = !collider->IsMover() || object.IsStatic();
        const bool wanted = _layers.Contains(object.Layer()) &&
                            std::find(_excludedTags.begin(), _excludedTags.end(), object.Tag()) == _excludedTags.end();
        if (collider->Serial() != 0 && !collider->IsTrigger() && stays && wanted)
            solids.push_back(collider->GetShape());
    }
    return solids;
}

void PathFinder::ApplyLinks() {
    _linksChanged = false;
    for (const auto& link : _links) {
        // Whoever still holds the link can read from this that it has left the mesh.
        if (link->status == LinkStatus::PendingRemoval) link->status = LinkStatus::Inactive;
    }
    std::erase_if(_links, [](const auto& link) { return link->status == LinkStatus::Inactive; });

    std::vector<NavShortcut> shortcuts;
    // Only the `NavShortcut` part is copied. The order matches `_links`, so `connected[i]` below
    // belongs to `_links[i]`.
    for (const auto& link : _links) shortcuts.push_back(*link);
    const std::vector<bool> connected = _mesh->SetShortcuts(shortcuts);
    for (size_t i = 0; i < _links.size(); ++i) {
        NavLink& link = *_links[i];
        // Warns once: a link that failed before stays quiet when others change, until `AddLink`
        // sets it to pending again.
        if (!connected[i] && link.status != LinkStatus::FailedToConnect) {
            Log::Warning(
                "The link {} from ({:.1f}, {:.1f}, {:.1f}) to ({:.1f}, {:.1f}, {:.1f}) misses the walkable surface",
                link.name, link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z);
        }
        link.status = connected[i] ? LinkStatus::Active : LinkStatus::FailedToConnect;
    }
}

}  // namespace Engine
