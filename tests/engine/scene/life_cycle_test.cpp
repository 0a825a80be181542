/*
 * Takes components through their life in a world and compares what they did, in order, with an
 * expected string. Probe writes its callbacks into one shared trace and can run a test's action
 * inside one of them. A test steps frames and then takes the trace, which also empties it for the
 * next check. Tasks, subscriptions, parenting and pooling are tested against the same rules of who
 * ends when.
 */
#include "engine/base/finally.h"
#include "engine/base/object_pool.h"
#include "engine/injection/lifetime_scope.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

std::string& Trace() {
    return Shared<std::string>();
}

struct Greeter : ITickable {
    void Tick() override { Trace() += "tick "; }
};

/// Writes its callbacks into the trace, and runs a test's action inside one of them.
struct Probe : Component {
    std::string actIn;
    std::function<void()> act;
    Ref<Probe> other;

    void Describe(Fields& fields) override { fields("other", other); }
    void Construct(Greeter* greeter) { Note(greeter ? "inject" : "inject-alone"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        Trace() += Object().Name() + "." + callback + " ";
        // The callback is written down before the action runs, so the trace has it even if the
        // action throws. A test that sets actIn must set act too, since calling an empty
        // std::function throws.
        if (callback == actIn) act();
    }

    Task<int> Answer(float delay) {
        // A local of the coroutine, so it is noted when Answer finishes and also when the task is
        // dropped during the delay. After a normal end it comes before the asker's "got".
        const Finally guard([this] { Note("guard"); });
        co_await Delay(delay);
        co_return 42;
    }
    // The answer is awaited inside the argument, so nothing is noted unless it arrives.
    Task<> Ask(Ref<Probe> asked, float delay) { Note("got" + std::to_string(co_await asked->Answer(delay))); }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken task");
    }
    Task<> VisitPhases() {
        co_await EndOfFrame();
        Note("end-of-frame");
        co_await NextFrame();
        Note("resumed");
        co_await EndOfUpdate();
        Note("end-of-update");
    }
    // WhenAny gives the place of the winner: the delay of 0.1 s beats the 5 s question, hence
    // "won1".
    Task<> Race() { Note("won" + std::to_string(co_await WhenAny(Ask(this, 5), Delay(0.1F)))); }
};

struct NeedsService : Component {
    void Construct(Clock&) {}
};

struct TestScope : LifetimeScope {
    void Configure(ContainerBuilder& builder) override { builder.Register<Greeter>(); }
};

class LifeCycle : public WorldTest {
protected:
    LifeCycle() { registry.AddAll<Probe, NeedsService, TestScope>(); }

    Probe& MakeProbe(const std::string& name) {
        Probe& probe = world.CreateObject(name).Add<Probe>();
        // Lets the first frame's callbacks pass and then drops them, so that a test's trace begins
        // with its own actions.
        Step();
        Trace().clear();
        return probe;
    }
    static std::string TakeTrace() { return std::exchange(Trace(), {}); }
};

TEST_F(LifeCycle, AScopeInjectsItsWholeSceneBeforeAnythingIsCreated) {
    PlayScene(R"([{"name": "a", "Probe": {}}, {"name": "off", "active": false, "Probe": {}}, {"TestScope": {}}])");
    // The scope stands last in the scene, yet both probes get their Greeter first. The inactive
    // one is injected too, but not created.
    EXPECT_EQ(TakeTrace(), "a.inject off.inject a.create a.enable ");

    Probe& probe = world.FindObject("a")->Get<Probe>();
    probe.Start(probe.VisitPhases());
    Step(2);
    // Two frames: the task reaches the end of the first, resumes in the second before Update, and
    // its last wait ends between the tick and LateUpdate.
    EXPECT_EQ(TakeTrace(),
              "a.start a.update tick a.late a.end-of-frame a.resumed a.update tick a.end-of-update a.late ");

    world.FindObject("off")->KeepAcrossScenes();
    PlayScene("[]");
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy ");
    EXPECT_TRUE(world.FindObject("off"));
}

TEST_F(LifeCycle, AMissingServiceIsNamedWithWhoAskedAndTheRestIsInjected) {
    // TestScope registers a Greeter but no Clock, so NeedsService can't be served, while the probe
    // listed after it still must be.
    PlayScene(R"([{"TestScope": {}}, {"NeedsService": {}}, {"name": "a", "Probe": {}}])");
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("Engine::Clock"), HasSubstr("NeedsService")));
    EXPECT_THAT(TakeTrace(), HasSubstr("a.inject "));
}

TEST_F(LifeCycle, HandlesLastUntilEveryDestroyCallbackHasRun) {
    PlayScene(R"([{"name": "a", "Probe": {}}, {"name": "b", "Probe": {"other": "/a"}}])");
    Probe& b = world.FindObject("b")->Get<Probe>();
    const Ref<Probe> a = b.other;
    b.actIn = "destroy";
    b.act = [&] { b.other->Note("reached"); };
    a->Object().Destroy();
    b.Object().Destroy();
    // Destroy only marks the object; the handle holds until the step below has run the callbacks.
    EXPECT_TRUE(a);

    Step();
    // Both are disabled before either is destroyed, and b still reaches a, whose own destroy
    // callback has already run.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a.disable b.disable a.destroy b.destroy a.reached "));
    // A new probe is made before the old handle is tested, so a handle that led to a's successor
    // would be caught.
    MakeProbe("reuses the slot").Token();
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Note(""), std::logic_error);
}

TEST_F(LifeCycle, AnObjectMayEndItselfOrThrowInAnyCallback) {
    for (const char* callback : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        // Built inactive, so that the action is in place before the first callback runs.
        const Ref<SceneObject> object = Make(R"({"active": false, "Probe": {}, "children": [{"Probe": {}}]})");
        Probe& probe = object->Get<Probe>();
        probe.actIn = callback;
        probe.act = [&] {
            probe.Object().SetActive(false);
            probe.Object().Destroy();
            throw std::runtime_error("broken callback");
        };
        object->SetActive(true);
        Step();
        // From "create" to "late" the action ends the object by itself. "disable" and "destroy"
        // don't come until something ends it, which is done here.
        if (object) object->Destroy();
        Step();
        EXPECT_FALSE(object) << callback;
        EXPECT_THAT(TakeErrors(), HasSubstr("broken callback")) << callback;
    }
}

TEST_F(LifeCycle, SubscriptionsEndWithTheirOwnerAndSurviveChangesDuringARaise) {
    Probe& probe = MakeProbe("a");
    auto event = std::make_unique<Event<int>>();
    Lifetime first;
    Lifetime second;
    std::string heard;
    event->Subscribe(&probe, [&](int) { heard += "destroyed "; });
    event->Subscribe(first, [&](int) {
        heard += "first ";
        // The handler ends its own subscription while it runs and goes on using its captures, so
        // the event must keep it alive until it returns.
        first.Reset();
        second.Reset();
        event->Subscribe(first, [&](int) {
            heard += "late ";
            event.reset();
        });
    });
    event->Subscribe(second, [&](int) { heard += "removed "; });
    event->Subscribe(probe.WhileEnabled(), [&](int) { heard += "disabled "; });
    probe.Destroy();
    Step();

    event->Raise(1);
    // The one removed during the raise is no longer called, and the one added during it waits for
    // the next.
    EXPECT_EQ(heard, "first ");
    // This time the handler destroys the event that is calling it, so Raise must not touch the
    // event afterwards.
    event->Raise(2);
    EXPECT_EQ(heard, "first late ");
}

TEST_F(LifeCycle, ATaskEndsWithItsOwnerAndWithWhatItWaitsOn) {
    for (const bool askerDies : {true, false}) {
        Probe& asker = MakeProbe("asker");
        Probe& asked = MakeProbe("asked");
        const TaskHandle task = asker.Start(asker.Ask(asked, 0.1F));
        (askerDies ? asker : asked).Object().Destroy();
        // Longer than the delay of 0.1 s, so "got" would be in the trace if the task had lived on.
        Run(0.3F);
        EXPECT_FALSE(task.IsRunning());
        EXPECT_THAT(TakeTrace(), testing::AllOf(HasSubstr("asked.guard"), testing::Not(HasSubstr("got"))));
    }
}

TEST_F(LifeCycle, RoutinesEndOnDeactivationWhileTasksGoOnInScaledTime) {
    Probe& probe = MakeProbe("a");
    const TaskHandle routine = probe.StartRoutine(probe.Ask(probe, 0.5F));
    const TaskHandle task = probe.Start(probe.Ask(probe, 0.5F));
    probe.Object().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());

    Time().SetScale(0.5F);
    // At half speed the 0.5 s delay takes a full second, which is 60 frames: the task still runs
    // after 59 and ends on the next.
    Step(59);
    EXPECT_TRUE(task.IsRunning());
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a.got42 "));
}

TEST_F(LifeCycle, AFailingTaskIsLoggedAndARaceCancelsTheLoser) {
    Probe& probe = MakeProbe("a");
    // Disabled so that updates stay out of the trace; the tasks run all the same.
    probe.SetEnabled(false);
    probe.Start(probe.Fail());
    probe.Start(probe.Race());
    Run(0.2F);
    EXPECT_THAT(TakeErrors(), HasSubstr("broken task"));
    // The losing question is dropped first, which runs its guard, and then the race goes on.
    EXPECT_EQ(TakeTrace(), "a.disable a.guard a.won1 ");
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    SceneObject& parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "active": false})");
    SceneObject& child = MakeProbe("child").Object();
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), {5, 0, 0}), 1e-5F);
    // The new parent is inactive, which disables the child.
    EXPECT_EQ(TakeTrace(), "child.disable ");

    parent.Translate(Axis::Up);
    EXPECT_LT(Distance(child.Position(), {5, 1, 0}), 1e-5F);
    // The child already hangs below the parent, so this would close a circle.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(LifeCycle, APoolReusesTheLivingAndRefusesADoubleRelease) {
    ObjectPool<SceneObject> pool({.create = [&]() -> SceneObject& { return world.CreateObject("pooled"); }});
    SceneObject& kept = pool.Get();
    SceneObject& lost = pool.Get();
    pool.Release(kept);
    pool.Release(lost);
    EXPECT_THROW(pool.Release(kept), std::logic_error);
    lost.Destroy();
    Step();
    // The pool was holding lost when it died, so Get has to pass over it and hand out the living
    // one.
    EXPECT_EQ(&pool.Get(), &kept);
}

}  // namespace
}  // namespace Engine
