/*
 * Tests how routes choose their targets, and the small tools beside them: weighted chance, the
 * container and the jump point's trigger. Markers are made from JSON at a known x, so a walk along
 * a route can be compared as a list of numbers. A group is a marker that holds others and hands
 * out one of them at a time. No bot runs here: the tests step the routes themselves.
 */
#include <set>

#include "bots/core/container.h"
#include "bots/jumps/jump_point.h"
#include "bots/register_bots.h"
#include "bots/routes/destination_point.h"
#include "engine/physics/collider.h"
#include "tests/support/world_test.h"

namespace Cragspire::BotSystem {
namespace {

struct FixedCondition : ITargetPointCondition {
    explicit FixedCondition(bool holds) : holds(holds) {}
    bool Check() override { return holds; }
    bool holds;
};

/// Markers are told apart by their x.
class BotRoutes : public WorldTest {
protected:
    // The bot types must be registered before any marker is made, as the JSON refers to them by
    // name.
    BotRoutes() { RegisterBots(registry); }

    TargetPoint& Marker(int x, const std::string& fields = "") {
        return Make(fmt::format(R"({{"position": [{}, 0, 0], "TargetPoint": {{{}}}}})", x, fields)).Get<TargetPoint>();
    }
    template <class Mode>
    TargetPoint& Group(std::vector<Ref<TargetPoint>> children) {
        // The group itself stands at x = 99, away from its children, so a result shows whether the
        // group's own place or a child's was used.
        TargetPoint& group = Marker(99);
        group.targetPointMode = std::make_shared<Mode>();
        group.points = std::move(children);
        return group;
    }
    // Reads the target first and steps afterwards. The route is therefore left one step past the
    // last number returned, and a second walk goes on from there.
    static std::vector<int> Walk(DestinationPoint& route, int count) {
        std::vector<int> visited;
        for (; count > 0; --count, route.NextData())
            visited.push_back(static_cast<int>(route.GetCurrentTargetData().TargetPosition().x));
        return visited;
    }
};

TEST_F(BotRoutes, StartOnTheSecondEntryAndStayOrWrapAtTheEnd) {
    const std::vector<Ref<TargetPoint>> markers{Marker(0), Group<SequenceTargetMode>({Marker(1), Marker(2)}),
                                                Marker(3)};
    DestinationPoint once(SelectTargetMode::Order, markers);
    DestinationPoint round(SelectTargetMode::OrderLoop, markers);
    // Entry 0 is not visited at first. The group at entry 1 takes two visits, for 1 and 2, before
    // the route reaches 3 and stays.
    EXPECT_THAT(Walk(once, 5), testing::ElementsAre(1, 2, 3, 3, 3));
    EXPECT_THAT(Walk(round, 6), testing::ElementsAre(1, 2, 3, 0, 1, 2));

    // The walk left the route on its last entry, index 2. Asking for the previous target also
    // moves the route back, which is why the index is 1 afterwards.
    EXPECT_EQ(once.GetPreviousTargetData().SelfPosition().x, 99);
    EXPECT_EQ(once.CurrentIndex(), 1);
    // An index below the range is held at 0.
    once.SetPoint(-4);
    EXPECT_EQ(once.CurrentIndex(), 0);
}

TEST_F(BotRoutes, ConditionsSkipAChildOrLeaveTheSequence) {
    TargetPoint& skipped = Marker(2);
    skipped.skipConditions = {std::make_shared<FixedCondition>(true)};
    TargetPoint& last = Marker(3);
    last.nextConditions = {std::make_shared<FixedCondition>(false)};
    DestinationPoint route(SelectTargetMode::Order,
                           {Marker(0), Group<SequenceTargetMode>({Marker(1), skipped, last, Marker(4)}), Marker(5)});
    // Marker 2 is passed over because its skip condition holds. Marker 3 is visited, but its
    // failed next condition ends the group, so 4 is never reached and 5 follows.
    EXPECT_THAT(Walk(route, 3), testing::ElementsAre(1, 3, 5));
}

TEST_F(BotRoutes, RandomChoicesFollowWeightsAndLeaveOutInactiveMarkers) {
    DestinationPoint roaming(SelectTargetMode::Random, {Marker(0), Marker(1, R"("_weight": 3)")});
    // Weight 3 against the default of 1 gives three quarters of 2000, or 1500. The margin of 80 is
    // about four standard deviations.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(Walk(roaming, 2000), 1)), 1500, 80);

    TargetPoint& pair = Group<RandomPointTargetMode>({Marker(1), Marker(2)});
    pair.onlyActivePoints = true;
    pair.offset = {10, 0, 0};
    DestinationPoint route(SelectTargetMode::Order, {pair});
    // The group's offset of 10 is added to the child's x, so markers 1 and 2 are seen as 11 and
    // 12.
    EXPECT_THAT(Walk(route, 40), testing::IsSupersetOf({11, 12}));
    pair.points[0]->Object().SetActive(false);
    // The current target was drawn while both markers were active. One step draws a new one before
    // the walk looks.
    route.NextData();
    EXPECT_THAT(Walk(route, 20), testing::Each(12));
    pair.points[1]->Object().SetActive(false);
    route.NextData();
    // With no active child left, the target is the offset alone, and not the group's place at 99.
    EXPECT_THAT(Walk(route, 1), testing::Each(10));
}

TEST_F(BotRoutes, ADynamicRangeFollowsOnlyAlongItsAxes) {
    TargetPoint& range = Marker(
        0,
        R"("_targetPointMode": {"type": "RangeTargetMode"}, "_size": 2, "_pointType": "Dynamic", "_dynamicAxis": [1, 0, 1])");
    TargetPointData data = range.GetData();
    // The data was taken before this move to 50 on all axes. It must follow on x and z and stay
    // near 0 on y, give or take 1, half the size of 2.
    range.Object().SetPosition(Vec3(50));
    const Vec3 position = data.TargetPosition();
    EXPECT_NEAR(position.x, 50, 1);
    EXPECT_NEAR(position.y, 0, 1);
    // Two reads in a row differ, so code that needs one steady point has to keep the first.
    EXPECT_NE(data.TargetPosition(), position);
}

TEST_F(BotRoutes, ChanceKeepsItsSmallBias) {
    const auto passes = [](float chance) {
        int count = 0;
        for (int i = 0; i < 20000; ++i) count += Chance::Default(chance);
        return count;
    };
    EXPECT_EQ(passes(0), 0);
    // A chance of 1 passes about 400 times in 20000, which is 2 percent and not 1. At the upper
    // end 99.5 already passes every time.
    EXPECT_NEAR(passes(1), 400, 60);
    EXPECT_EQ(passes(99.5F), 20000);

    std::set<int> picked;
    // With the last argument set, entries whose weights are all zero can still be picked.
    for (int i = 0; i < 40; ++i) picked.insert(Chance::FromWeight<int>({{1, 0}, {2, 0}}, Chance::SumOfWeights, true));
    EXPECT_THAT(picked, testing::ElementsAre(1, 2));
    EXPECT_EQ(Chance::FromWeight<int>({}), 0);
}

struct Counted : IDisposable {
    void Dispose() override { ++disposals; }
    int disposals = 0;
};

TEST_F(BotRoutes, AContainersHandlesGoByTypeAndItsErrorsNameIt) {
    Container container;
    Counted first;
    Counted second;
    const Container::Handle handle = container.Register<Counted>(&first);
    EXPECT_THAT([&] { container.Register<Counted>(&second); },
                testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("Counted already registered.")));
    container.Release<Counted>();
    container.Register<Counted>(&second);
    // The handle came from registering the first object but disposes the second, which now holds
    // the type. Release itself disposed neither.
    handle->Dispose();
    EXPECT_EQ(std::pair(first.disposals, second.disposals), std::pair(0, 1));
    EXPECT_THAT([&] { container.Resolve<Counted>(); },
                testing::ThrowsMessage<std::invalid_argument>(testing::EndsWith("Counted does not registered.")));

    TargetPoint& marker = Marker(0);
    TargetPoint* awaited = nullptr;
    // The coroutine keeps references to the container and the result, so both must outlive it.
    const auto await = [](Container& from, TargetPoint*& found) -> Task<> {
        found = co_await from.ResolveAsync<TargetPoint>();
    };
    StartTask(marker, await(container, awaited));
    Step();
    EXPECT_EQ(awaited, nullptr);
    container.RegisterAs<TargetPoint>(marker);
    Step();
    EXPECT_EQ(awaited, &marker);
    marker.Object().Destroy();
    Step();
    // The entry outlives its object: Contains stays true while Resolve gives null, so a caller
    // must check the pointer.
    EXPECT_TRUE(container.Contains<TargetPoint>());
    EXPECT_EQ(container.Resolve<TargetPoint>(), nullptr);
}

TEST_F(BotRoutes, AJumpPointTakesATriggerOfItsShape) {
    // The point starts with a sphere although its type is Box, so the old collider has to be
    // replaced and not just joined by another.
    auto& point = Make(R"({"JumpPoint": {"_colliderType": "Box"}, "SphereCollider": {}})").Get<JumpPoint>();
    point.ChangeCollider();
    Step();
    EXPECT_EQ(point.Object().Find<SphereCollider>(), nullptr);
    EXPECT_TRUE(point.Object().Get<BoxCollider>().IsTrigger());
}

}  // namespace
}  // namespace Cragspire::BotSystem
