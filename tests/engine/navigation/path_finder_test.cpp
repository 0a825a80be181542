/*
 * Checks the components that bring path finding into the world: a finder that builds its mesh from
 * colliders, a requester that receives answers through callbacks, and a follower that walks the
 * result. Requests and links take effect when the world steps, so the tests check the state before
 * and after stepping. The fixture provides the ground, the finder, a walker and an unregistered
 * link.
 */
#include "engine/navigation/path_finder.h"

#include "engine/navigation/path_follower.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// Two islands, with a ferry between them that must not be taken for a bridge.
class PathFinderTest : public WorldTest {
protected:
    PathFinderTest() {
        // The slabs fill x from -3 to 15 without a break, all with their tops at height 0. The
        // middle one is a kinematic body that could move away, so the mesh must leave a gap there
        // from 3 to 9.
        for (const float x : {0.0F, 6.0F, 12.0F}) {
            SceneObject& slab = world.CreateObject("slab");
            slab.SetLocalPose({{x, -0.5F, 0}, {}, {6, 1, 6}});
            slab.Add<BoxCollider>();
            if (x == 6) slab.Add<Rigidbody>().SetKinematic(true);
        }
    }

    // Member initialisers run before the constructor's body, so the finder exists before the slabs
    // and has to take in colliders added later.
    PathFinder& finder = world.CreateObject("finder").Add<PathFinder>();
    SceneObject& walker = world.CreateObject("walker");
    // Shared, so that the test can read the status while the link is registered and after it is
    // removed.
    std::shared_ptr<NavLink> link = std::make_shared<NavLink>(NavShortcut{.start = {2, 0, 0}, .end = {10, 0, 0}});
};

TEST_F(PathFinderTest, OnlyTheLatestRequestIsAnsweredAndNeverAtOnce) {
    auto& requester = walker.Add<PathRequester>();
    std::vector<float> ends;
    const auto note = [&](const Path& path) { ends.push_back(std::round(path.points.back().x)); };
    requester.StartPath({}, {1, 0, 0}, note);
    // Replaces the request before it, whose callback must then not run. The nested request is made
    // from inside the callback and is answered one step later, not in the same one.
    requester.StartPath({}, {-1, 0, 0}, [&](const Path& path) {
        note(path);
        requester.StartPath({}, {2, 0, 0}, note);
    });
    EXPECT_TRUE(ends.empty());
    Step();
    EXPECT_EQ(ends, std::vector({-1.0F}));
    Step();
    EXPECT_EQ(ends, std::vector({-1.0F, 2.0F}));

    finder.Object().SetActive(false);
    // Without an active finder the request is refused at once.
    EXPECT_FALSE(requester.StartPath({}, {}, note));
}

TEST_F(PathFinderTest, AFollowerCrossesAGapOnlyWhileItIsLinked) {
    auto& follower = walker.Add<PathFollower>();
    finder.AddLink(link);
    EXPECT_EQ(link->status, LinkStatus::Pending);
    follower.SetDestination({12, 0, 0});
    // The link stays pending until the world steps. After a second the follower should be moving
    // at 3 units per second.
    Run(1);
    EXPECT_EQ(link->status, LinkStatus::Active);
    EXPECT_NEAR(follower.Velocity().x, 3, 0.01F);
    // At speed 3 the 12 units take 4 seconds, and 4.2 have now passed.
    Run(3.2F);
    EXPECT_TRUE(follower.ReachedDestination());

    finder.RemoveLink(*link);
    follower.SetDestination({});
    // The new path has not been worked out yet, and the end of the old one must not be reported
    // for it.
    EXPECT_FALSE(follower.ReachedEndOfPath());
    Run(2);
    EXPECT_EQ(link->status, LinkStatus::Inactive);
    EXPECT_TRUE(follower.ReachedEndOfPath());
    EXPECT_FALSE(follower.ReachedDestination());
    // Without the link, the walk back ends at the far island's edge, x = 9 plus a margin for the
    // walker.
    EXPECT_NEAR(walker.Position().x, 9.4F, 0.25F);
}

}  // namespace
}  // namespace Engine
