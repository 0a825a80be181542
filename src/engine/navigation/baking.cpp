/*
 * Turns convex solids into the polygons of a navigation mesh with Recast. `BakePolygons` finds the
 * area to cover, has `FindFloors` fill a grid of columns and reduce it to walkable floor, then
 * traces that floor into regions, outlines and polygons. Each stage reads the result of the one
 * before, so their order is fixed. Nothing to walk on gives null, while a grid that is too large
 * or a stage that fails throws.
 */
#include "engine/navigation/baking.h"

#include <stdexcept>

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/physics/geometry/sweep.h"

namespace Engine {
namespace {

/// Metres of grid around the solids: Detour drops a short cut that starts outside it.
constexpr float GridBorder = 2;
constexpr float MaxColumns = 16e6F;

// Turns Recast's boolean results into exceptions. The context is created with its log off, so the
// stage name is what tells where a bake stopped.
void CheckStage(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(fmt::format("Baking the navigation mesh failed at its {}", stage));
}

// Rounds to the nearest cell: with cells of 0.2 m, 0.35 m becomes 2 and 0.25 m becomes 1. A length
// under half a cell becomes 0.
int CellsIn(float length, float cell) {
    return static_cast<int>(std::lround(length / cell));
}

// Merges the bounds of the solids, cut to `limits` if given. Empty when no solid is left.
std::optional<Bounds> BakedArea(std::span<const ConvexShape> solids, const std::optional<Bounds>& limits) {
    std::optional<Bounds> area;
    for (const ConvexShape& solid : solids) {
        Bounds bounds = solid.GetBounds();
        // Must come before the clamping below, which would squash a box outside the limits onto
        // their surface and still count it.
        if (limits && !limits->Intersects(bounds)) continue;
        if (limits) bounds = {limits->ClosestPoint(bounds.min), limits->ClosestPoint(bounds.max)};
        area = area ? area->Merged(bounds) : bounds;
    }
    return area;
}

/// Fills the columns of the grid from the bottom of a solid to its top. Rasterising only its faces would leave
/// a walkable room inside every large block.
void AddSolid(rcContext& context, rcHeightfield& field, const ConvexShape& solid, const Bounds& area,
              const NavMeshSettings& settings) {
    const Bounds bounds = solid.GetBounds();
    if (!bounds.Intersects(area)) return;
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // Clamping to the area, which lies inside the grid, keeps these numbers from going negative,
    // so the cast rounds down. With cells of 0.25 m the border takes 8 columns, and a solid at the
    // area's edge starts at column 8.
    const glm::ivec3 first((area.ClosestPoint(bounds.min) - origin) / field.cs);
    const glm::ivec3 last((area.ClosestPoint(bounds.max) - origin) / field.cs);
    // The upward part of a unit normal is the cosine of the slope, so a limit of 45 degrees asks
    // for at least about 0.707.
    const float flatEnough = std::cos(Radians(settings.maxSlope));
    const int step = CellsIn(settings.stepHeight, field.ch);
    // A wall thinner than a cell could slip between the rays.
    const bool thin = std::min({solid.extents.x, solid.extents.y, solid.extents.z}) + solid.radius < field.cs;
    // Heights count in cells from the grid's floor, clamped to what a Recast span can store.
    const auto level = [&](float y) { return std::clamp(CellsIn(y - origin.y, field.ch), 0, RC_SPAN_MAX_HEIGHT); };

    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec3 column = origin + (Vec3(x, 0, z) + 0.5F) * field.cs;
            // Tries an exact ray through the column's centre first; only if that misses a thin
            // solid does it sweep again with half a cell of radius.
            const auto probe = [&](float y, Vec3 direction) {
                const Vec3 from(column.x, y, column.z);
                const auto hit = Sweep({from, from, 0}, direction, Infinity, solid);
                return hit || !thin ? hit : Sweep({from, from, field.cs / 2}, direction, Infinity, solid);
            };
            // Both probes start a metre outside the bounds, so they meet the surface from outside.
            // A miss from above skips the one from below.
            const auto top = probe(bounds.max.y + 1, Axis::Down);
            const auto bottom = top ? probe(bounds.min.y - 1, Axis::Up) : top;
            if (!bottom || top->point.y < area.min.y || bottom->point.y > area.max.y) continue;
            // A solid that reaches above the area still fills its columns but offers no floor, as
            // its real top lies outside. One cell of slack absorbs rounding at the upper edge.
            const bool walkable = top->normal.y >= flatEnough && top->point.y <= area.max.y + field.ch;
            const int high = level(top->point.y);
            // Keeps the span at least one cell high: a thin slab with both faces at level 12 fills
            // 11 to 12.
            const int low = std::min(level(bottom->point.y), high - 1);
            // Where spans overlap, `step` is how far apart their tops may be for the walkable mark
            // to survive the merge.
            rcAddSpan(&context, field, x, z, low, high, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, step);
        }
    }
}

/// The open space above every walkable cell, less the walker's radius.
NavOwned<rcCompactHeightfield> FindFloors(rcContext& context, std::span<const ConvexShape> solids, const Bounds& area,
                                          const NavMeshSettings& settings) {
    const Bounds grid = area.Grown(GridBorder);
    const Vec3 cells = grid.Size() / Vec3(settings.cellSize, settings.cellHeight, settings.cellSize);
    // Written as a negated test so that NaN, too, ends in the exception. It also runs before the
    // casts to int below, which need values in range.
    if (!(cells.x * cells.z <= MaxColumns && cells.y <= RC_SPAN_MAX_HEIGHT)) {
        throw std::runtime_error(fmt::format("A navigation mesh of {:.0f} x {:.0f} x {:.0f} m needs larger cells",
                                             area.Size().x, area.Size().y, area.Size().z));
    }
    const NavOwned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // The extra column each way covers the part of a cell that the cast cuts off.
    CheckStage(rcCreateHeightfield(&context, *field, static_cast<int>(cells.x) + 1, static_cast<int>(cells.z) + 1,
                                   &grid.min.x, &grid.max.x, settings.cellSize, settings.cellHeight),
               "grid");
    for (const ConvexShape& solid : solids) AddSolid(context, *field, solid, area, settings);

    const int height = CellsIn(settings.agentHeight, settings.cellHeight);
    const int step = CellsIn(settings.stepHeight, settings.cellHeight);
    // Makes low obstacles within a step walkable; the next filter then removes floors without
    // headroom, including those just gained.
    rcFilterLowHangingWalkableObstacles(&context, step, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);
    NavOwned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Erosion works on the compact field, so it only runs once that is built. Taking the radius
    // off the edges here lets paths treat the walker as a point.
    CheckStage(rcBuildCompactHeightfield(&context, height, step, *field, *floors) &&
                   rcErodeWalkableArea(&context, CellsIn(settings.agentRadius, settings.cellSize), *floors),
               "floors");
    return floors;
}

}  // namespace

std::unique_ptr<BakedPolygons> BakePolygons(std::span<const ConvexShape> solids, const NavMeshSettings& settings,
                                            const std::optional<Bounds>& limits) {
    constexpr int SmallestIsland = 2;      // Cells; stepping stones must survive.
    // Regions smaller than this are joined to a neighbour where possible, giving fewer and larger
    // polygons.
    constexpr int MergedRegion = 400;      // Cells.
    constexpr float OutlineError = 1.1F;   // Cells.
    constexpr float LongestEdge = 12;      // Metres.
    constexpr float ReliefSpacing = 1.5F;  // Metres.

    const auto area = BakedArea(solids, limits);
    if (!area) return nullptr;
    rcContext context(false);
    const auto floors = FindFloors(context, solids, *area, settings);
    // The regions grow from the distance field, which must therefore exist first.
    CheckStage(
        rcBuildDistanceField(&context, *floors) && rcBuildRegions(&context, *floors, 0, SmallestIsland, MergedRegion),
        "regions");
    const NavOwned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    CheckStage(rcBuildContours(&context, *floors, OutlineError, CellsIn(LongestEdge, settings.cellSize), *contours),
               "outlines");
    if (contours->nconts == 0) return nullptr;

    auto baked = std::make_unique<BakedPolygons>(settings);
    // The outlines give the flat polygons; the relief samples the floors again to follow their
    // height to within about one cell.
    CheckStage(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *baked->outlines) &&
                   rcBuildPolyMeshDetail(&context, *baked->outlines, *floors, ReliefSpacing, settings.cellHeight,
                                         *baked->relief),
               "polygons");
    // Recast lifts its triangles by a cell, for drawing.
    for (int i = 0; i < baked->relief->nverts; ++i) baked->relief->verts[3 * i + 1] -= settings.cellHeight;
    // Detour's default filter passes only polygons that share a flag with it, so flags left at 0
    // would make the mesh unusable for queries.
    std::fill_n(baked->outlines->flags, baked->outlines->npolys, 1);
    return baked->outlines->npolys > 0 ? std::move(baked) : nullptr;
}

}  // namespace Engine
