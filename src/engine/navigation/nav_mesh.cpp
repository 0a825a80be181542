/*
 * Joins baked polygons and short cuts into one Detour tile and answers nearest-point and path
 * queries on it. The polygons are baked once and kept, so that each change of short cuts only
 * rebuilds the tile. A path is found in stages: both ends are snapped to polygons, a corridor of
 * polygons is searched between them, the corridor is pulled straight into corners, and long legs
 * get extra points on the floor. Path searches write to buffers inside `Search`, so two must not
 * run on one mesh at once, although `NavMesh::FindPath` is const.
 */
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include "engine/navigation/baking.h"

namespace Engine {
namespace {

// When a search has used up its nodes it stops with what it has, so a far goal may be treated as
// unreachable.
constexpr int MaxSearchNodes = 8192;
// Limits both the polygons of a corridor and the corners of a path, and so sizes all three buffers
// in `Search`.
constexpr int MaxCorridor = 1024;
/// Metres. Walkers steer loosely, and drift by a share of the way to the next point.
constexpr float LongestStride = 4;
/// Metres by which the end of a short cut may lie above or below the mesh.
constexpr float VerticalSnap = 1;

/// A place on the mesh.
struct Spot {
    // Zero is Detour's null reference: the spot lies on no polygon.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// Short cuts as the parallel arrays that Detour reads. It prices by area, so each cost factor becomes one.
struct ShortcutTable {
    // Two for each short cut, start before end, so this is twice as long as the arrays beside it.
    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned> ids;
    // Indexed by area, not by short cut.
    std::vector<float> areaCosts;

    explicit ShortcutTable(std::span<const NavShortcut> shortcuts) {
        for (const NavShortcut& shortcut : shortcuts) {
            ends.insert(ends.end(), {shortcut.start, shortcut.end});
            radii.push_back(shortcut.snapDistance);
            // The filter rejects polygons without flags, so a short cut needs one to be crossed at
            // all.
            flags.push_back(1);
            areas.push_back(AreaCosting(shortcut.costFactor));
            directions.push_back(shortcut.oneWay ? 0 : DT_OFFMESH_CON_BIDIR);
            // The size before the push is the index in the caller's span, by which `MarkConnected`
            // reports back.
            ids.push_back(ids.size());
        }
    }

    /// Once the areas run out, the one nearest in cost serves.
    unsigned char AreaCosting(float cost) {
        const bool known = std::find(areaCosts.begin(), areaCosts.end(), cost) != areaCosts.end();
        // Short cuts get areas 0 to 62 at most, since RC_WALKABLE_AREA is 63. Costs of 1, 3 and 1
        // give areas 0, 1 and 0.
        if (!known && areaCosts.size() < RC_WALKABLE_AREA) areaCosts.push_back(cost);
        const auto nearer = [&](float a, float b) { return std::abs(a - cost) < std::abs(b - cost); };
        // The list holds at least one cost by now. An exact match has the difference 0 and
        // therefore wins.
        return std::min_element(areaCosts.begin(), areaCosts.end(), nearer) - areaCosts.begin();
    }
};

/// Everything goes into one tile, because a short cut can only join neighbouring tiles.
dtNavMeshCreateParams DescribeTile(const BakedPolygons& baked, const ShortcutTable& shortcuts) {
    const rcPolyMesh& outlines = *baked.outlines;
    const rcPolyMeshDetail& relief = *baked.relief;
    // The result only points into `baked` and `shortcuts`, which must outlive its use. Detour
    // reads the ends as six floats for each short cut, so `Vec3` has to be three floats without
    // padding. It takes `walkableClimb` as the vertical reach when it ties those ends to polygons,
    // hence `VerticalSnap` instead of the step height.
    return {.verts = outlines.verts,
            .vertCount = outlines.nverts,
            .polys = outlines.polys,
            .polyFlags = outlines.flags,
            .polyAreas = outlines.areas,
            .polyCount = outlines.npolys,
            .nvp = outlines.nvp,
            .detailMeshes = relief.meshes,
            .detailVerts = relief.verts,
            .detailVertsCount = relief.nverts,
            .detailTris = relief.tris,
            .detailTriCount = relief.ntris,
            .offMeshConVerts = reinterpret_cast<const float*>(shortcuts.ends.data()),
            .offMeshConRad = shortcuts.radii.data(),
            .offMeshConFlags = shortcuts.flags.data(),
            .offMeshConAreas = shortcuts.areas.data(),
            .offMeshConDir = shortcuts.directions.data(),
            .offMeshConUserID = shortcuts.ids.data(),
            .offMeshConCount = static_cast<int>(shortcuts.ids.size()),
            .bmin = {outlines.bmin[0], outlines.bmin[1], outlines.bmin[2]},
            .bmax = {outlines.bmax[0], outlines.bmax[1], outlines.bmax[2]},
            .walkableHeight = baked.settings.agentHeight,
            .walkableRadius = baked.settings.agentRadius,
            .walkableClimb = VerticalSnap,
            .cs = outlines.cs,
            .ch = outlines.ch,
            .buildBvTree = true};
}

}  // namespace

/// The polygons joined with one set of short cuts, and the scratch space for searching them.
class NavMesh::Search {
public:
    void Build(const BakedPolygons& baked, const ShortcutTable& shortcuts) {
        dtNavMeshCreateParams tile = DescribeTile(baked, shortcuts);
        unsigned char* data = nullptr;
        int size = 0;
        NavOwned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // The order counts: each step needs the result of the one before. Once `init` succeeds,
        // the mesh owns `data` and frees it with itself.
        if (!dtCreateNavMeshData(&tile, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA)) ||
            dtStatusFailed(_query.init(mesh.get(), MaxSearchNodes))) {
            throw std::runtime_error("The navigation mesh has too many polygons");
        }
        // This frees the former mesh, so the query has to point at the new one by now.
        _mesh = std::move(mesh);
        for (size_t area = 0; area < shortcuts.areaCosts.size(); ++area) {
            // A negative factor counts as 0, because the search relies on costs that do not fall
            // along the way.
            _filter.setAreaCost(static_cast<int>(area), std::max(shortcuts.areaCosts[area], 0.0F));
        }
    }

    /// Detour says nothing about a short cut that missed the mesh; one that found it has a link at each end.
    void MarkConnected(std::vector<bool>& connected) const {
        // Detour keeps its non-const `getTile` private, and the constness of this method does not
        // reach through the pointer.
        const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
        for (const dtOffMeshConnection& shortcut : std::span(tile.offMeshCons, tile.header->offMeshConCount)) {
            unsigned ends = 0;
            for (unsigned i = tile.polys[shortcut.poly].firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
                // Edge 0 is the start and edge 1 the end, so both together give 0b11, while a
                // start alone gives 0b01.
                ends |= 1U << tile.links[i].edge;
            }
            // Detour leaves out short cuts that start outside the tile. They are not visited here
            // and keep the false with which the caller filled the vector.
            connected[shortcut.userId] = ends == 0b11;
        }
    }

    /// Looks ever farther, because walkers ask in mid-air and targets float.
    std::optional<Spot> Snap(Vec3 point) const {
        // These are half sizes. A point 5 m above a wide floor is missed by the first box, which
        // reaches 3 m down, and found by the second, which reaches 10 m.
        for (const Vec3& reach : {Vec3(1.5F, 3, 1.5F), Vec3(6, 10, 6), Vec3(25, 40, 25)}) {
            if (const auto spot = SnapWithin(point, reach)) return spot;
        }
        return std::nullopt;
    }

    // Appends to `points`. `wanted` is the goal before snapping, against which the substitute for
    // an unreachable goal is measured.
    void FindPath(const Spot& start, Spot end, Vec3 wanted, std::vector<Vec3>& points) {
        int length = FindCorridor(start, end);
        if (_corridor[length - 1] != end.polygon) {
            // Must directly follow the failed search, whose visited nodes it reads. The second
            // search then leads to a polygon that the first one reached.
            end = NearestVisited(start, wanted);
            length = FindCorridor(start, end);
        }
        int count = 0;
        _query.findStraightPath(&start.point.x, &end.point.x, _corridor.data(), length, &_corners[0].x,
                                _cornerFlags.data(), nullptr, &count, MaxCorridor);
        // Corner 0 is the start too, so the loop begins at 1. `AddStrides` needs this point as the
        // place to set out from.
        points.push_back(start.point);
        for (int i = 1; i < count; ++i) {
            // The flag on a corner says that a short cut begins there. The leg after it may cross
            // a gap, so it gets no points on the floor.
            if (!(_cornerFlags[i - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) AddStrides(_corners[i], points);
            points.push_back(_corners[i]);
        }
    }

private:
    std::optional<Spot> SnapWithin(Vec3 point, Vec3 reach) const {
        Spot spot;
        _query.findNearestPoly(&point.x, &reach.x, &_filter, &spot.polygon, &spot.point.x);
        // Finding nothing is no failure to Detour; only the reference tells.
        return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
    }

    int FindCorridor(const Spot& start, const Spot& end) {
        int length = 0;
        _corridor[0] = start.polygon;
        _query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_filter, _corridor.data(), &length,
                        MaxCorridor);
        // Even a failed search leaves the start polygon in the corridor, so callers may read the
        // last element.
        return std::max(length, 1);
    }

    /// After a failed search, Detour's own best guess goes by the middles of edges and can be metres off.
    Spot NearestVisited(Spot best, Vec3 wanted) const {
        const dtNodePool& visited = *_query.getNodePool();
        // Detour counts nodes from 1 and keeps 0 for none.
        for (int i = 1; i <= visited.getNodeCount(); ++i) {
            Spot spot{visited.getNodeAtIdx(i)->id};
            // A path must not end halfway across a short cut.
            if (_mesh->getOffMeshConnectionByRef(spot.polygon)) continue;
            _query.closestPointOnPolyBoundary(spot.polygon, &wanted.x, &spot.point.x);
            // Inside the outline the point keeps its own height.
            if (spot.point == wanted) _query.closestPointOnPoly(spot.polygon, &wanted.x, &spot.point.x, nullptr);
            // `best` begins as the start, so the walker stays put unless some visited polygon is
            // strictly nearer to the goal.
            if (SqrLength(spot.point - wanted) < SqrLength(best.point - wanted)) best = spot;
        }
        return best;
    }

    /// Adds points on the floor between the last one and `to`.
    void AddStrides(Vec3 to, std::vector<Vec3>& points) const {
        const Vec3 from = points.back();
        // A leg of 10 m gives 2.5, rounded up to 3 strides, and so points at one and two thirds.
        // Up to 4 m there are none, and the caller adds `to` itself.
        const float strides = std::ceil(Distance(from, to) / LongestStride);
        for (int i = 1; i < static_cast<int>(strides); ++i) {
            Vec3 point = Lerp(from, to, static_cast<float>(i) / strides);
            // The floor is looked for around the height of the previous point, not of the straight
            // line, and that height stays if none is found.
            point.y = points.back().y;
            if (const auto floor = SnapWithin(point, {0.1F, LongestStride, 0.1F})) point.y = floor->point.y;
            points.push_back(point);
        }
    }

    NavOwned<dtNavMesh> _mesh{nullptr, dtFreeNavMesh};
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::array<dtPolyRef, MaxCorridor> _corridor{};
    std::array<Vec3, MaxCorridor> _corners;
    std::array<unsigned char, MaxCorridor> _cornerFlags{};
};

NavMesh::NavMesh(std::span<const ConvexShape> solids, const NavMeshSettings& settings,
                 const std::optional<Bounds>& limits)
    : _polygons(BakePolygons(solids, settings, limits)) {
    if (_polygons) _search = std::make_unique<Search>();
    // Builds the tile without short cuts, so that `_search` is ready for queries from the start.
    SetShortcuts({});
}

// Defined here because the owning pointers need the complete `BakedPolygons` and `Search`, which
// the header only declares.
NavMesh::~NavMesh() = default;

std::vector<bool> NavMesh::SetShortcuts(std::span<const NavShortcut> shortcuts) {
    std::vector<bool> connected(shortcuts.size());
    if (_search) {
        _search->Build(*_polygons, ShortcutTable(shortcuts));
        _search->MarkConnected(connected);
    }
    _oneWayShortcuts.clear();
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        // Copies, so the caller's span may go. Pointers from `FindShortcutUnder` last until the
        // next call.
        if (connected[i] && shortcuts[i].oneWay) _oneWayShortcuts.push_back(shortcuts[i]);
    }
    return connected;
}

const NavShortcut* NavMesh::FindShortcutUnder(Vec3 point) const {
    constexpr float HalfWidth = 1.5F;  // Metres.
    constexpr float Headroom = 8;      // Metres above the higher end.
    for (const NavShortcut& shortcut : _oneWayShortcuts) {
        const auto [low, high] = std::minmax(shortcut.start.y, shortcut.end.y);
        // With ends at heights 2 and 0, points from -1 to 10 pass.
        if (point.y < low - VerticalSnap || point.y > high + Headroom) continue;
        const Vec3 way = Horizontal(shortcut.end - shortcut.start);
        const Vec3 offset = Horizontal(point - shortcut.start);
        const float along = Dot(offset, way);
        // `along` is scaled by the length of `way`: on a 3 m short cut it runs from 0 to 9. A
        // vertical short cut gives 0 and never matches, which also keeps `Project` from a zero
        // vector.
        if (along > 0 && along < SqrLength(way) && Length(offset - Project(offset, way)) < HalfWidth) return &shortcut;
    }
    return nullptr;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
    const auto spot = _search ? _search->Snap(point) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavMesh::FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& points) const {
    points.clear();
    if (!_search) return false;
    auto from = _search->Snap(start);
    const bool isInTheAir = from && Distance(from->point, start) > VerticalSnap;
    // Snapping would pull a jumping walker back to the nearest ledge, so its path starts where the
    // short cut lands.
    if (const NavShortcut* crossing = isInTheAir ? FindShortcutUnder(start) : nullptr)
        from = _search->Snap(crossing->end);
    const auto to = _search->Snap(end);
    if (!from || !to) return false;
    _search->FindPath(*from, *to, end, points);
    return true;
}

}  // namespace Engine
