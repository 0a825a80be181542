/*
 * Checks path finding on a mesh built from plain convex solids, with no world around it. Each test
 * lays out a few slabs, builds the mesh, asks for a path and examines its points. The layouts
 * cover walls and blocks, gaps bridged by shortcuts, a ramp, and no solids at all. FindPath fills
 * the caller's vector and reports success separately, and a path that stops short of an
 * unreachable goal also counts as success.
 */
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The given point is the middle of the upper face, so the centre lies half the height below it.
// Width runs along x and depth along z. For example, top (0, 3, -2) with depth 8 and height 3
// fills y from 0 to 3 and z from -6 to 2.
ConvexShape Slab(Vec3 top, float width, float depth, float height = 1) {
    return {.center = top - Axis::Up * (height / 2), .extents = Vec3(width, height, depth) / 2.0F};
}

TEST(NavMesh, PathsGoRoundWallsInShortStridesOnTheFloor) {
    // The wall is only 0.05 thick and reaches from the floor's edge at z = -6 to z = 2, so the way
    // round it lies beyond z = 2. The block fills x from 6 to 10.
    const ConvexShape solids[] = {Slab({0, 0, 0}, 30, 12), Slab({0, 3, -2}, 0.05F, 8, 3), Slab({8, 6, 0}, 4, 4, 6)};
    const NavMesh mesh(solids, {});
    std::vector<Vec3> points;
    // Both ends hang above the floor, at 2 and 1, and must be brought down to it.
    ASSERT_TRUE(mesh.FindPath({-13, 2, -4}, {13, 1, -4}, points));
    EXPECT_LT(Distance(points.front(), {-13, 0, -4}), 0.06F);
    EXPECT_LT(Distance(points.back(), {13, 0, -4}), 0.06F);
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](Vec3 point) { return point.z > 2; }));
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(Distance(points[i - 1], points[i]), 4.01F);
        EXPECT_NEAR(points[i].y, 0, 0.06F);
    }
    // The query lies in the middle of a block that reaches 2 each way, so a nearest point outside
    // it is more than 2 away.
    EXPECT_GT(Distance(*mesh.NearestPoint({8, 0, 0}), {8, 0, 0}), 2) << "the inside of a block is no room";
    // A goal this far off the mesh gives no path, unlike one that merely cannot be reached.
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {500, 0, 0}, points));
}

TEST(NavMesh, GapsAreOnlyCrossedByShortcuts) {
    // The first slab ends at x = 3 and the second begins at x = 9, 2 higher.
    const ConvexShape solids[] = {Slab({0, 0, 0}, 6, 6), Slab({12, 2, 0}, 6, 6)};
    NavMesh mesh(solids, {});
    const Vec3 low(0, 0, 1);
    const Vec3 high(12, 2, 1);
    std::vector<Vec3> points;
    ASSERT_TRUE(mesh.FindPath(low, high, points));
    // The path stops a little short of the edge at 3, which leaves room for the walker's width.
    EXPECT_LT(Distance(points.back(), {2.6F, 0, 1}), 0.3F) << "an unreachable goal leads to the nearest edge";

    // The first starts 0.8 above the ground and must be snapped down. The second ends at x = 6, in
    // mid-gap, and is refused. The third is on the direct line, but its factor of 5 makes it cost
    // about 45 against roughly 15.5 for the detour through the first.
    const NavShortcut shortcuts[] = {{.start = {2, 0.8F, -2}, .end = {10, 2, -2}, .oneWay = true},
                                     {.start = {2, 0, 2}, .end = {6, 2, 2}},
                                     {.start = {2, 0, 1}, .end = {10, 2, 1}, .oneWay = true, .costFactor = 5}};
    EXPECT_EQ(mesh.SetShortcuts(shortcuts), std::vector({true, false, true}));
    ASSERT_TRUE(mesh.FindPath(low, high, points));
    // The start, the two ends of the shortcut and the goal.
    ASSERT_EQ(points.size(), 4U);
    EXPECT_LT(Distance(points[1], {2, 0, -2}), 0.1F);
    EXPECT_LT(Distance(points[2], {10, 2, -2}), 0.1F);
    // Both accepted shortcuts are one-way, so the way back ends on the upper slab.
    ASSERT_TRUE(mesh.FindPath(high, low, points));
    EXPECT_GT(points.back().x, 9);
}

TEST(NavMesh, RampsAreWalkedAndNothingIsAnError) {
    Hull wedge;
    wedge.AssignScaled(Hull::Unit(HullKind::Wedge), {4, 4, 8});
    // The wedge joins the slabs at z = -4 and z = 4 and climbs 4 over a length of 8, so its
    // surface is at 2 + z / 2. The shape only points to the hull, which must therefore outlive it.
    const ConvexShape solids[] = {
        Slab({0, 0, -9}, 4, 10),
        Slab({0, 4, 9}, 4, 10),
        {.core = ConvexShape::Core::Hull, .center = {0, 2, 0}, .extents = {2, 2, 4}, .hull = &wedge}};
    std::vector<Vec3> points;
    ASSERT_TRUE(NavMesh(solids, {}).FindPath({0, 0, -13}, {0, 4, 13}, points));
    EXPECT_NEAR(points.back().z, 13, 0.01F);
    for (const Vec3& point : points) EXPECT_NEAR(point.y, std::clamp(2 + point.z / 2, 0.0F, 4.0F), 0.35F) << point.z;
    // With no solids there is no mesh to stand on, and the query answers false instead of failing.
    EXPECT_FALSE(NavMesh({}, {}).FindPath({}, {}, points));
}

}  // namespace
}  // namespace Engine
