#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class PathRequester;

enum class LinkStatus { Inactive, Pending, Active, FailedToConnect, PendingRemoval };

/// A short cut in a path finder's registry. It only puts its two ends into paths: crossing it is the walker's affair.
struct NavLink : NavShortcut {
    std::string name;                          ///< For the warning when it does not connect.
    int tag = 0;                               ///< For the game's own use.
    int graphMask = -1;                        ///< For the game's own use.
    LinkStatus status = LinkStatus::Inactive;  ///< Written by the path finder.
};

/// The walkable surface of a scene, which has at most one. It is baked from the solid colliders that belong to no
/// rigid body, and answers the requests of `PathRequester`s a few a frame.
class PathFinder : public Component {
public:
    Event<> OnScanned;

    /// The one that is active, or null.
    static PathFinder* Current();

    void Describe(Fields& fields) override;

    /// Bakes what stands in the scene now. Colliders that vanish later stay in the mesh.
    void Scan();
    /// Bakes unless a mesh is there. Call it once the level is put together, before walkers set off: if nobody has,
    /// the first request bakes, which stops that frame.
    void EnsureScanned();
    bool IsScanned() const { return _mesh != nullptr; }

    /// Changes take effect together, within a frame and before the next path is searched.
    void AddLink(std::shared_ptr<NavLink> link);
    void RemoveLink(NavLink& link);

    /// Nothing when no walkable surface is near.
    std::optional<Vec3> NearestPoint(Vec3 point);
    /// At once, with the links applied so far: the way to the reachable point nearest to `end`. False when an end is
    /// far from the mesh.
    bool FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& points);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class PathRequester;

    std::vector<ConvexShape> CollectSolids() const;
    void ApplyLinks();

    NavMeshSettings _settings;
    LayerMask _layers = LayerMask::All();
    std::vector<std::string> _excludedTags;
    Vec3 _size{0};  ///< Of the baked box around the object; zero bakes everything.

    std::unique_ptr<NavMesh> _mesh;
    std::vector<std::shared_ptr<NavLink>> _links;
    bool _linksChanged = false;
    std::vector<Ref<PathRequester>> _queue;
};

}  // namespace Engine
