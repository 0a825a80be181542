/*
 * Checks the physics world as game code sees it: queries, trigger and collision messages, rigid
 * bodies, joints and the character mover. Tests place colliders through the fixture's helpers,
 * step the world and read back positions, velocities or a recorder's log. Queries must reflect a
 * change at once, while contacts are reported during steps. Comparing whole log strings checks the
 * order of messages as well as their number.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_joint.h"
#include "engine/physics/character_mover.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// Writes down the contacts of its object.
struct ContactRecorder : Component {
    // One sign and the other object's name for each message: + = - for entering, staying in and
    // leaving a trigger, ! and ~ for the start and end of a collision.
    std::string log;
    // Runs in the middle of message delivery, so a test can change the world at that very moment.
    std::function<void()> onEnter;
    Vec3 impactNormal{0};
    Vec3 impactVelocity{0};

    // Returns the log and empties it, so the next check sees just what came after.
    std::string Take() { return std::exchange(log, ""); }
    void OnTriggerEnter(Collider& other) override {
        log += "+" + other.Object().Name();
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { log += "=" + other.Object().Name(); }
    void OnTriggerExit(Collider& other) override { log += "-" + other.Object().Name(); }
    // Keeps the normal and velocity of the latest impact only; the log keeps them all.
    void OnCollisionEnter(const Collision& collision) override {
        log += "!" + collision.collider.Object().Name();
        impactNormal = collision.normal;
        impactVelocity = collision.relativeVelocity;
    }
    void OnCollisionExit(const Collision& collision) override { log += "~" + collision.collider.Object().Name(); }
};

class PhysicsTest : public WorldTest {
protected:
    template <class T = BoxCollider>
    T& Solid(const char* name, Vec3 position, Vec3 scale = Vec3(1)) {
        SceneObject& object = world.CreateObject(name);
        object.SetLocalPose({position, {}, scale});
        return object.Add<T>();
    }
    template <class T = BoxCollider>
    T& Trigger(const char* name, Vec3 position) {
        T& collider = Solid<T>(name, position);
        collider.SetTrigger(true);
        return collider;
    }
    // The scale is set before the body is added, so the body finds its collider in its final size.
    template <class T = BoxCollider>
    Rigidbody& Body(const char* name, Vec3 position, Vec3 scale = Vec3(1)) {
        return Solid<T>(name, position, scale).Object().template Add<Rigidbody>();
    }
    SceneObject& Floor() { return Solid("floor", {0, -0.5F, 0}, {100, 1, 100}).Object(); }
    // The small extra keeps rounding from leaving the clock just short of a fixed step.
    void FixedStep() { world.Step(Clock::FixedStep + 1e-6F); }

    Physics& physics = world.Shared<Physics>();
};

TEST_F(PhysicsTest, QueriesFilterAndSeeEveryChangeAtOnce) {
    SceneObject& floor = Floor();
    BoxCollider& block = Solid("block", {0, 2, 0});
    Trigger("zone", {0, 4, 0});
    const auto below = [&](const QueryFilter& filter = {}) {
        // The direction has length 3 on purpose: queries must cope with one that is not
        // normalized.
        const auto hit = physics.SphereCast({0, 10, 0}, 0.25F, {0, -3, 0}, Infinity, filter);
        return hit ? hit->collider->Object().Name() : "";
    };
    EXPECT_EQ(below(), "block");
    EXPECT_EQ(below({.hitTriggers = true}), "zone");
    EXPECT_EQ(below({.ignored = &block.Object()}), "floor");
    // The ray starts in the middle of the block, so it does not hit the block and goes on to the
    // floor.
    EXPECT_EQ(physics.Raycast({0, 2, 0}, Axis::Down)->collider->Object().Name(), "floor");

    std::array<Collider*, 2> buffer{};
    // The sphere spans heights 2.4 to 3.6 and touches both block and zone, but triggers are left
    // out by default.
    EXPECT_EQ(physics.OverlapSphere({0, 3, 0}, 0.6F, buffer).size(), 1U);
    // All three colliders are in reach, and the result stops at the buffer's two places.
    EXPECT_EQ(physics.OverlapSphere({0, 3, 0}, 9, buffer, {.hitTriggers = true}).size(), 2U);

    SceneObject& carrier = world.CreateObject("carrier");
    block.Object().SetParent(&carrier);
    // Moving the parent takes the block away from x = 0 without a step in between, and the query
    // must notice.
    carrier.SetPosition({5, 0, 0});
    EXPECT_EQ(below(), "floor");
    // At 11 wide and centred on x = 5, the block starts at -0.5 and is under the cast again.
    block.SetSize({11, 1, 1});
    EXPECT_EQ(below(), "block");
    block.SetTrigger(true);
    floor.SetLayer(LayerMask::NoQueriesLayer);
    EXPECT_EQ(below(), "");
}

TEST_F(PhysicsTest, TriggersTellBothSidesOfAMover) {
    SceneObject& runner = Trigger<CapsuleCollider>("runner", {}).Object();
    SceneObject& zone = Trigger("zone", {}).Object();
    Solid("wall", {5, 0, 0});
    auto& runnerLog = runner.Add<ContactRecorder>();
    auto& zoneLog = zone.Add<ContactRecorder>();
    const auto step = [&] { return FixedStep(), runnerLog.Take() + "|" + zoneLog.Take(); };

    // Two overlapping triggers tell nobody anything while neither has a body. Making the runner
    // kinematic is enough to start the messages.
    EXPECT_EQ(step(), "|");
    runner.Add<Rigidbody>().SetKinematic(true);
    EXPECT_EQ(step(), "+zone|+runner");
    EXPECT_EQ(step(), "=zone|=runner");
    zone.SetActive(false);
    // Deactivating an object drops its contacts without an exit message, so reactivating it counts
    // as a new entry.
    EXPECT_EQ(step(), "|");
    zone.SetActive(true);
    EXPECT_EQ(step(), "+zone|+runner");
    runner.SetPosition({5, 0, 0});
    // The exit from the old place comes before the entry at the new one. The wall has no recorder,
    // so only the runner's side shows.
    EXPECT_EQ(step(), "-zone+wall|-runner");
    zone.SetPosition({5, 0, 0});
    EXPECT_EQ(step(), "=wall+zone|+runner");
    physics.IgnoreLayerCollision(0, 0);
    // Separating the layers ends contacts that already exist, with exits on both sides.
    EXPECT_EQ(step(), "-wall-zone|-runner");
}

TEST_F(PhysicsTest, ContactsOfAnObjectDeactivatedMidStepAreDropped) {
    SceneObject& coin = Trigger("coin", {}).Object();
    auto& coinLog = coin.Add<ContactRecorder>();
    // The coin switches itself off at the first touch, as a collected item would.
    coinLog.onEnter = [&] { coin.SetActive(false); };
    auto& first = Solid<CharacterMover>("first", {}).Object().Add<ContactRecorder>();
    auto& second = Solid<CharacterMover>("second", {}).Object().Add<ContactRecorder>();
    Run(0.1F);
    // Both sides of the first contact are still told, while the second mover, touching in the same
    // step, hears nothing.
    EXPECT_EQ(coinLog.log + first.log + second.log, "+first+coin");
}

TEST_F(PhysicsTest, ABodyLandsSleepsAndFallsOnWhenItsFloorGoes) {
    SceneObject& floor = Floor();
    Rigidbody& crate = Body("crate", {0, 3, 0});
    crate.Configure().interpolation = Interpolation::Interpolate;
    auto& log = crate.Object().Add<ContactRecorder>();
    Run(4);
    EXPECT_EQ(log.Take(), "!floor");
    EXPECT_GT(log.impactNormal.y, 0.99F);
    // The crate falls 2.5 before its lower face meets the floor, and √(2 · 9.81 · 2.5) is about 7.
    EXPECT_NEAR(log.impactVelocity.y, 7, 0.5F);
    EXPECT_NEAR(crate.Object().Position().y, 0.5F, 0.02F);
    EXPECT_TRUE(crate.IsSleeping());

    // The floor has no body and is moved by its position alone: 2 sideways and 1 up in 50 steps.
    // The sleeping crate must wake, be lifted and be carried along by friction.
    for (int i = 0; i < 50; ++i) floor.Translate({0.04F, 0.02F, 0}), FixedStep();
    EXPECT_NEAR(crate.Object().Position().y, 1.5F, 0.06F);
    EXPECT_GT(crate.Object().Position().x, 1.5F);
    Run(4);
    ASSERT_TRUE(crate.IsSleeping());
    // The crate sleeps again, so losing its support must wake it. A second of free fall is almost
    // 5 units.
    floor.Destroy();
    Run(1);
    EXPECT_LT(crate.Object().Position().y, -2);
}

TEST_F(PhysicsTest, ForcesRespectMassFreedomAndWalls) {
    physics.SetGravity(Vec3(0));
    Rigidbody& ball = Body<SphereCollider>("ball", {}, Vec3(0.4F));
    ball.Configure().mass = 2;
    ball.AddForce({4, 0, 0}, ForceMode::Impulse);
    ball.AddForce({0, 0, 50}, ForceMode::Acceleration);
    ball.AddExplosionForce(10, {0, -5.2F, 0}, 10, 0, ForceMode::VelocityChange);
    // The impulse gives 4 / 2 = 2 along x. The acceleration of 50 acts for one fixed step of 0.02
    // and gives 1 along z. The explosion is 5.2 below the centre and 5 from the surface, half its
    // radius, so half of its 10 arrives upwards.
    EXPECT_LT(Distance(ball.Velocity(), {2, 5, 1}), 1e-4F);

    // Leaves movement along x alone, so the speeds already gained along y and z must no longer
    // carry the ball away.
    ball.Configure().freedom.position = Axis::Right;
    ball.Configure().collisionDetection = CollisionDetection::Continuous;
    // Adds 100 to the speed, about 2 units in a step, while the pane is 0.1 thick; without
    // continuous detection the ball could pass it between two steps. Pushing 0.01 above the centre
    // makes it spin clockwise about z.
    ball.AddForceAtPosition({200, 0, 0}, {0, 0.01F, 0}, ForceMode::Impulse);
    Solid("pane", {7, 0, 0}, {0.1F, 5, 5});
    FixedStep();
    EXPECT_LT(ball.AngularVelocity().z, -1);
    Run(0.5F);
    // The pane's face is at 6.95 and the ball's radius is 0.2, so it stops near 6.75.
    EXPECT_LT(Distance(ball.Object().Position(), {6.75F, 0, 0}), 0.5F);
}

TEST_F(PhysicsTest, ACompoundBodyFromContentRestsOnItsLegs) {
    Make(R"({"MeshCollider": {"shape": "Cylinder", "size": [10, 2, 10], "center": [0, -1, 0]}})");
    // Doubled by the scale, the legs sit 0.5 below the table's centre and reach another 0.5 down:
    // the capsule by its radius, the box by half its size. The table therefore rests at height 1.
    SceneObject& table = Make(R"({"position": [0, 2, 0], "scale": 2, "Rigidbody": {"mass": 5}, "children": [
        {"name": "left", "position": [-1, -0.25, 0], "CapsuleCollider": {"axis": "Z", "radius": 0.25, "height": 2}},
        {"name": "right", "position": [1, -0.25, 0], "BoxCollider": {"size": 0.5}}]})");
    auto& body = table.Add<ContactRecorder>();
    auto& leg = table.Child(1).Add<ContactRecorder>();
    Run(4);
    EXPECT_NEAR(table.Position().y, 1, 0.03F);
    EXPECT_LT(Angle(table.Up(), Axis::Up), 1);
    // A leg may lift and land again while settling, so starts less ends gives the contacts that
    // remain. The leg counts its own and the body counts both.
    EXPECT_EQ(std::ranges::count(leg.log, '!') - std::ranges::count(leg.log, '~'), 1);
    EXPECT_EQ(std::ranges::count(body.log, '!') - std::ranges::count(body.log, '~'), 2);
}

TEST_F(PhysicsTest, AJointedChainHoldsTogetherAndKeepsItsLimits) {
    Floor();
    std::vector<Rigidbody*> bones;
    for (int i = 0; i < 4; ++i) {
        Rigidbody& bone = Body<CapsuleCollider>("bone", {0, 1.0F + i, 0});
        bone.Object().Get<CapsuleCollider>().SetRadius(0.2F);
        bone.Configure().collisionDetection = CollisionDetection::Continuous;
        bone.Configure().interpolation = Interpolation::Interpolate;
        // Each bone becomes a child of the one below before its joint is added. Physics moves
        // bodies that are nested in the hierarchy here, and local positions must still come out
        // right.
        if (i > 0) bone.Object().SetParent(&bones.back()->Object()), bone.Object().Add<CharacterJoint>();
        bones.push_back(&bone);
    }
    // A hard push on the top bone alone topples the chain, so the load has to pass through all the
    // joints.
    bones[3]->AddForce({15, 0, 3}, ForceMode::VelocityChange);
    Run(3);
    for (int i = 1; i < 4; ++i) {
        const SceneObject& bone = bones[i]->Object();
        // Neighbours began one unit apart, so a local position away from (0, 1, 0) means that a
        // joint has stretched.
        EXPECT_LT(Distance(bone.LocalPosition(), Axis::Up), 0.05F);
        EXPECT_LT(Angle(bone.Up(), bone.Parent()->Up()), 50);
        EXPECT_NEAR(bone.Position().y, 0.2F, 0.3F);
    }
    // The lowest bone becomes kinematic and jumps 20 up while the chain is cut above bone 1. Bone
    // 1 must follow its anchor and not be upset by the loss of its neighbour.
    bones[0]->SetKinematic(true);
    bones[0]->Object().SetPosition({0, 20, 0});
    bones[2]->Object().Destroy();
    Run(1);
    EXPECT_LT(Distance(bones[1]->Object().LocalPosition(), Axis::Up), 0.05F);
}

TEST_F(PhysicsTest, TheMoverStepsClimbsAndSlides) {
    struct Case {
        const char* name;
        bool isRamp;
        float height;
        float endHeight;
    };
    Floor();
    float lane = 0;
    // The obstacles run from z = 1 to 9. The ramp climbs 4 over 8 and is 2 high at its middle, z =
    // 5. The cliff climbs 16 over the same length, about 63 degrees, and must stop the mover as
    // the wall does.
    for (const Case& test :
         {Case{"step", false, 0.25F, 0.25F}, {"wall", false, 0.6F, 0}, {"ramp", true, 4, 2}, {"cliff", true, 16, 0}}) {
        // The lanes are 10 apart and the obstacles 9 wide, so they do not touch.
        lane += 10;
        const Vec3 center(lane, test.height / 2, 5);
        const Vec3 size(9, test.height, 8);
        // The two calls return different types, and the casts to void let them share one
        // conditional.
        test.isRamp ? (void)Solid<MeshCollider>("", center, size) : (void)Solid("", center, size);
        auto& mover = Solid<CharacterMover>("mover", {lane, 0.9F, 0});
        CharacterMover::Touches touches;
        // Each move also presses down by 0.03, which holds the mover to the ground. It ends at the
        // middle of the obstacle or, when blocked, after 100 moves.
        for (int i = 0; i < 100 && mover.Object().Position().z < 5; ++i) touches = mover.Move({0.02F, -0.03F, 0.1F});
        const Vec3 end = mover.Object().Position();
        // The mover's centre stands 1 above its feet.
        EXPECT_NEAR(end.y - 1, test.endHeight, 0.13F) << test.name;
        EXPECT_EQ(end.z >= 5, test.endHeight > 0) << test.name;
        // A free run takes about 50 moves and drifts 1 sideways. Blocked movers must go on sliding
        // along the obstacle instead of sticking to it.
        EXPECT_GT(end.x - lane, 0.9F) << test.name;
        EXPECT_TRUE(touches.below) << test.name;
    }
}

}  // namespace
}  // namespace Engine
