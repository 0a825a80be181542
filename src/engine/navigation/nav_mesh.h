#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/geometry/shape.h"

namespace Engine {

/// The walker for whom a mesh is baked, and how finely.
struct NavMeshSettings {
    float cellSize = 0.2F;     ///< Metres; baking time grows with the inverse square.
    float cellHeight = 0.1F;   ///< Metres; a level may be 8191 cells high.
    float agentRadius = 0.4F;  ///< Metres kept from edges and walls; a beam under twice this is not walked.
    float agentHeight = 2;     ///< Metres.
    float stepHeight = 0.3F;   ///< Metres.
    float maxSlope = 50;       ///< Degrees.
};

/// A short cut between two places of the mesh, such as a jump or a ladder.
struct NavShortcut {
    Vec3 start{0};
    Vec3 end{0};
    bool oneWay = false;
    float costFactor = 1;
    float snapDistance = 1;  ///< Metres by which an end may lie beside the mesh.
};

struct BakedPolygons;

/// The walkable surface of a set of solids, and searches across it.
class NavMesh {
public:
    /// Only what lies within `limits` is baked. Throws when the area is too large for the settings.
    NavMesh(std::span<const ConvexShape> solids, const NavMeshSettings& settings,
            const std::optional<Bounds>& limits = {});
    ~NavMesh();

    /// Replaces all short cuts, and tells for each whether both of its ends found the mesh.
    std::vector<bool> SetShortcuts(std::span<const NavShortcut> shortcuts);

    /// Nothing when no part of the mesh is near.
    std::optional<Vec3> NearestPoint(Vec3 point) const;
    /// Fills `points` with the way to the reachable point nearest to `end`. False when an end is far from any mesh.
    /// A walker that is in the air over a one-way short cut goes on to its end.
    bool FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& points) const;

private:
    class Search;

    const NavShortcut* FindShortcutUnder(Vec3 point) const;

    std::vector<NavShortcut> _oneWayShortcuts;
    std::unique_ptr<BakedPolygons> _polygons;
    std::unique_ptr<Search> _search;  ///< Null when nothing is walkable.
};

}  // namespace Engine
