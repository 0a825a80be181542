/*
 * Checks the collision geometry without a physics world: sweeping a capsule against a shape,
 * measuring and resolving overlap, and finding boxes in a tree. A few tests use layouts whose
 * answers can be worked out by hand. The others draw many random cases from fixed seeds and check
 * properties that a right answer must have, with the gap measurement serving as a cross-check for
 * sweeps and penetration. Minimum counts make sure that enough of the random cases really met.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/maths/random.h"
#include "engine/physics/geometry/bounds_tree.h"
#include "engine/physics/geometry/separation.h"
#include "engine/physics/geometry/sweep.h"

namespace Engine {
namespace {

// Braces evaluate their items from left to right, so x, y and z are drawn in a fixed order and a
// seed gives the same shapes with each compiler.
Vec3 RandomIn(Random& random, float low, float high) {
    return {random.Range(low, high), random.Range(low, high), random.Range(low, high)};
}

/// Cycles through a box, a capsule and every hull.
ConvexShape RandomShape(Random& random, int index, Hull& hull) {
    ConvexShape shape{.center = RandomIn(random, -1, 1),
                      .axes = glm::mat3_cast(Euler(RandomIn(random, 0, 360))),
                      .extents = RandomIn(random, 0.1F, 3)};
    // Remainders 0 to 5 pick the hulls, 6 the capsule, and 7 leaves the box as first set up.
    if (index % 8 == 6) {
        shape.core = ConvexShape::Core::Segment;
        shape.radius = shape.extents.x / 2;
        // Keeps just the y extent, half the length of the capsule's core; the radius has been
        // taken from x before that.
        shape.extents *= Axis::Up;
    } else if (index % 8 < 6) {
        // Extents are half sizes while the hull is scaled by full ones, hence the factor of 2. The
        // shape points to the caller's hull, so the hull must outlive it, and reusing that hull
        // for another shape changes this one.
        hull.AssignScaled(Hull::Unit(static_cast<HullKind>(index % 8)), shape.extents * 2.0F);
        shape.core = ConvexShape::Core::Hull;
        shape.hull = &hull;
    }
    return shape;
}

TEST(Geometry, FacesOfAHugeTurnedBoxGiveExactHits) {
    const ConvexShape floor{
        .center = {0, -0.5F, 0}, .axes = glm::mat3_cast(Euler(0, 33, 0)), .extents = {250, 0.5F, 250}};
    const Vec3 start(101.3F, 2, -77.7F);
    // A ray, a sphere and an upright capsule, with their lowest core point at height 2.
    for (const Capsule& probe : {Capsule{start, start, 0}, {start, start, 0.5F}, {start + Axis::Up, start, 0.5F}}) {
        const auto hit = Sweep(probe, Normalized(Vec3(3, -4, 0)), Infinity, floor);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->normal, Axis::Up);
        // The direction drops 0.8 for each unit travelled, so the ray needs 2 / 0.8 = 2.5 and a
        // radius of 0.5 needs 1.875. The floor is 500 wide, which would show any rounding error
        // that grows with size.
        EXPECT_NEAR(hit->distance, (2 - probe.radius) / 0.8F, 1e-5F);
        // Straight down, contact comes after 1.5 at the earliest, just out of reach.
        EXPECT_FALSE(Sweep(probe, Axis::Down, 1.49F, floor));
        EXPECT_FALSE(Sweep(probe, Axis::Right, Infinity, floor));
    }
    const Vec3 inside(0, -0.1F, 0);
    // A sweep that starts inside or already overlapping reports no hit; that case is left to the
    // penetration test. The sphere below has its centre at 1 and a radius of 1.01.
    EXPECT_FALSE(Sweep({inside, inside, 0}, Axis::Down, Infinity, floor));
    EXPECT_FALSE(Sweep({Axis::Up, Axis::Up, 1.01F}, Axis::Down, Infinity, floor));
}

TEST(Geometry, AWedgeRisesTowardsPlusZ) {
    Hull hull;
    hull.AssignScaled(Hull::Unit(HullKind::Wedge), {2, 3, 4});
    const Vec3 start(0, 5, 1);
    const auto hit = Sweep({start, start, 0}, Axis::Down, Infinity, {.core = ConvexShape::Core::Hull, .hull = &hull});
    ASSERT_TRUE(hit);
    // The slope rises 3 over a length of 4 and passes through the centre, so at z = 1 it is 0.75
    // high. Its normal is (0, 4, -3) / 5.
    EXPECT_NEAR(hit->point.y, 0.75F, 1e-5F);
    EXPECT_LT(Distance(hit->normal, {0, 0.8F, -0.6F}), 1e-6F);
}

// A hit is right when the plane through it has the whole shape behind it and the whole probe in front.
TEST(Geometry, SweepsStopOnATouchingPlaneAndMissOnlyWhatTheyPass) {
    Random random(1);
    Hull hull;
    int hits = 0;
    for (int i = 0; i < 2400; ++i) {
        const ConvexShape shape = RandomShape(random, i, hull);
        // Starts 10 away, far outside the shape, and aims at a point near the origin, so both hits
        // and misses occur.
        const Vec3 from = Normalized(RandomIn(random, -1, 1)) * 10.0F;
        const Capsule probe = i % 3 == 0 ? Capsule{from, from, 0} : Capsule{from, from + RandomIn(random, -1, 1), 0.5F};
        const Vec3 direction = Normalized(RandomIn(random, -2, 2) - from);
        const auto gapAt = [&](float t) {
            return Separate(Capsule{probe.from + direction * t, probe.to + direction * t, probe.radius}, shape).gap;
        };
        const auto hit = Sweep(probe, direction, Infinity, shape);
        if (!hit) {
            // A miss is checked by sampling: at each half unit from 5 to 14.5 along the way there
            // must be a gap.
            for (int step = 10; step < 30; ++step) ASSERT_GT(gapAt(step * 0.5F), 0) << i;
            continue;
        }
        ++hits;
        const Vec3 n = hit->normal;
        // The probe's core point nearest the shape, measured along the normal and moved on to the
        // moment of contact.
        const float probeSide = std::min(Dot(probe.from, n), Dot(probe.to, n)) + Dot(direction, n) * hit->distance;
        ASSERT_NEAR(Dot(shape.Support(n), n) + shape.radius, Dot(hit->point, n), 1e-3F) << i;
        ASSERT_NEAR(probeSide - probe.radius, Dot(hit->point, n), 1e-3F) << i;
        ASSERT_NEAR(gapAt(hit->distance), 0, 1e-3F) << i;
    }
    // At least a third must hit, or the checks above would have little to stand on.
    EXPECT_GT(hits, 800);
}

TEST(Geometry, APenetrationJustPartsTheShapes) {
    Random random(2);
    Hull hulls[2];
    int overlaps = 0;
    for (int i = 0; i < 256; ++i) {
        ConvexShape probe = RandomShape(random, i, hulls[0]);
        // The probe's kind changes with each round and the other's with every eighth, so 256
        // rounds pair each of the 8 kinds with each other one four times.
        const ConvexShape shape = RandomShape(random, i / 8, hulls[1]);
        const auto push = Penetrate(probe, shape);
        if (!push) continue;
        ++overlaps;
        // Stops 0.01 short of the full depth, where the shapes must still touch. The next 0.02
        // must open a gap of 0.01, which shows that the push is neither too short nor too long.
        probe.center += push->direction * (push->depth - 0.01F);
        ASSERT_LE(Separate(probe, shape).gap, 0) << i;
        probe.center += push->direction * 0.02F;
        ASSERT_NEAR(Separate(probe, shape).gap, 0.01F, 1e-3F) << i;
    }
    EXPECT_GT(overlaps, 150);
}

TEST(BoundsTree, FindsEveryBoxThroughChangesAndStaysShallow) {
    Random random(3);
    struct Item {
        Bounds bounds;
        BoundsTree::Leaf leaf;
    };
    // Full size from the start: the tree keeps pointers to the items, and a growing vector would
    // move them.
    std::vector<Item> items(1000);
    BoundsTree tree;
    float x = 0;
    for (Item& item : items) {
        // Insertion in order along a line would turn a tree that does not rebalance into a long
        // chain.
        item.bounds = Bounds::Around({x += 2, 0, 0}, Vec3(1));
        item.leaf = tree.Insert(item.bounds, &item);
    }
    for (int round = 0; round < 300; ++round) {
        Item& item = items[random.Range(0, 1000)];
        item.bounds = Bounds::Around(item.bounds.Center() + RandomIn(random, -3, 3), Vec3(1));
        // Even rounds remove and insert the leaf anew, then move it to the bounds it already has;
        // odd rounds only move it.
        if (round % 2 == 0) tree.Remove(item.leaf), item.leaf = tree.Insert(item.bounds, &item);
        tree.Move(item.leaf, item.bounds);

        const Bounds query = item.bounds.Grown(2);
        std::set<void*> found;
        int tests = 0;
        tree.Search([&](const Bounds& bounds) { return ++tests, bounds.Intersects(query); },
                    [&](void* other) { found.insert(other); });
        // The tree may report extra items, but it must not miss one that intersects the query.
        for (Item& other : items) ASSERT_TRUE(!other.bounds.Intersects(query) || found.contains(&other));
        // Looking at fewer than 100 nodes among 1000 items shows that whole branches are skipped
        // even after many changes.
        ASSERT_LT(tests, 100);
    }
}

}  // namespace
}  // namespace Engine
