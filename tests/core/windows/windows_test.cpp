/*
 * Follows windows and scene changes through a booted game by recording their events as one string.
 * Opening adds + and the id, closing adds - and the id, and a transition writes ( at its start, |
 * at the cut and ) at its end. Requests finish over later frames, so tests step or run the game
 * before comparing. Scenes and windows that fail on purpose check that a failure releases the
 * spinner, the cover and the loader for the next request.
 */
#include "core/contracts/game_state.h"
#include "core/contracts/scene_resources.h"
#include "core/scene_loaders/package_scene_loader.h"
#include "core/scene_loaders/scene_loaders.h"
#include "core/transitions/asset_scene_loader.h"
#include "core/transitions/transition_manager.h"
#include "core/windows/window_manager.h"
#include "engine/ui/button.h"
#include "tests/support/boot_test.h"

namespace Cragspire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Asks for a game state that the menu cannot supply, so injecting window C fails after its
// template has been found.
struct NeedsALevel : Component {
    void Construct(Levels::IGameState& /*level*/) {}
};

// Lets a test decide when the scene counts as loaded, and so when the cover may lift.
struct SlowResources : Component, ISceneResources {
    bool isLoaded = false;
    bool Loaded() const override { return isLoaded; }
};

class Windows : public BootTest {
protected:
    // Types, files and scenes are put in place before the boot. The managers are looked up after
    // it, since they belong to the booted game.
    void SetUp() override {
        Content& content = Prepare().GetContent();
        game->Types().AddAll<NeedsALevel, SlowResources>();
        content.AddFile("a.json", R"({"WindowInfo": {"_windowId": "A"}})");
        content.AddFile("b.json", R"({"WindowInfo": {"_windowId": "B"}})");
        content.AddFile("c.json", R"({"WindowInfo": {"_windowId": "C"}, "NeedsALevel": {}})");
        content.AddFile(
            "windows/catalogue.json",
            R"({"Windows": [{"_id": "A", "_asset": "a", "_loadOrder": -1}, {"_id": "B", "_asset": "b"}, {"_id": "C", "_asset": "c"}]})");
        AddScene("Next");
        AddScene("Broken", R"(, {"NoSuchThing": {}})");
        BootBare();

        windows = GetWorld().Find<WindowManager>();
        transitions = SceneLoader::TransitionManager::Instance().Get();
        windows->OnWindowOpened.Subscribe(GetWorld(),
                                          [this](const std::string& id, WindowType) { events += "+" + id; });
        windows->OnWindowClosed.Subscribe(GetWorld(),
                                          [this](const std::string& id, WindowType) { events += "-" + id; });
        transitions->onTransitionBegin.Subscribe(GetWorld(), [this] { events += "("; });
        transitions->onCutPoint.Subscribe(GetWorld(), [this] { events += "|"; });
        transitions->onTransitionEnd.Subscribe(GetWorld(), [this] { events += ")"; });
    }

    // Opening is not immediate; two frames let the load finish and the event arrive.
    void Open(const std::string& id, WindowType type = WindowType::Additive) {
        windows->OpenWindow(id, type);
        Step(2);
    }
    // Counts window objects under the canvas, whether or not they are listed as open.
    size_t LoadedCount() { return GetWorld().FindObject("Windows/Canvas")->ChildCount(); }
    bool IsSpinning() { return GetWorld().FindObject("Spinner")->IsActiveSelf(); }
    // Empties the record, so each comparison covers just what happened since the last one.
    std::string TakeEvents() { return std::exchange(events, {}); }

    WindowManager* windows = nullptr;
    SceneLoader::TransitionManager* transitions = nullptr;
    std::string events;
};

TEST_F(Windows, OpenSinglyOrOnTopAndComeBackAfterHiding) {
    Shared<InputState>().SetCursorLocked(true);
    // Closing a window that is not open raises no event, so the record starts with +A.
    windows->CloseWindow("A", WindowType::Additive);
    Open("A");
    Open("B");
    // A is already open, so it moves to the top and is announced again, giving the order B, A.
    Open("A");
    EXPECT_THAT(windows->OpenWindowIds(), ElementsAre("B", "A"));
    EXPECT_FALSE(Shared<InputState>().IsCursorLocked());
    // Hiding everything raises one close event with an empty id, seen as a bare -. It also gives
    // back the cursor lock that was held before the first window opened; Show raises no event.
    windows->HideAll();
    EXPECT_THAT(windows->OpenWindowIds(), IsEmpty());
    EXPECT_TRUE(Shared<InputState>().IsCursorLocked());
    windows->Show();
    EXPECT_THAT(windows->OpenWindowIds(), ElementsAre("B", "A"));
    EXPECT_EQ(TakeEvents(), "+A+B+A-");

    // A single window first hides the others, hence - before +B. Closing it writes the bare -
    // again and then -B.
    Open("B", WindowType::Single);
    EXPECT_THAT(windows->OpenWindowIds(), ElementsAre("B"));
    windows->CloseWindow("B", WindowType::Single);
    EXPECT_EQ(TakeEvents(), "-+B--B");
}

TEST_F(Windows, APreloadSharesItsLoadAndASecondOpenIsDropped) {
    windows->Preload(LifeToken(), {"B"});
    windows->Preload(GetWorld(), {"A"});
    windows->OpenWindow("A", WindowType::Additive);
    // Dropped, because the opening of A is still under way. One loaded window at the end means
    // that the preload and the opening of A shared a load, and that B left nothing.
    windows->OpenWindow("B", WindowType::Additive);
    EXPECT_TRUE(IsSpinning());
    Step(3);
    EXPECT_EQ(TakeEvents(), "+A");
    EXPECT_EQ(LoadedCount(), 1U);
    EXPECT_FALSE(IsSpinning());
}

TEST_F(Windows, AFailedOpenLeavesNothingBehind) {
    for (const auto& [id, error] : {std::pair{"Unknown", ""},
                                    {"", "No assigned window id"},
                                    {"C", "There is error with retry injection in: C. "}}) {
        Open(id);
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
        EXPECT_EQ(LoadedCount(), 0U);
        EXPECT_FALSE(IsSpinning());
    }
    // An opening left unfinished would block this one, so its success shows that the failures
    // above were cleaned up.
    Open("A");
    EXPECT_EQ(TakeEvents(), "+A");
}

TEST_F(Windows, ALoadWithoutTheOverlayStillEndsTheScenesWindows) {
    Open("A");
    Make(
        R"({"Button": {}, "ButtonSceneLoader": {"_button": ".", "_nextScene": "Next", "_needToSkipTransition": true}})")
        .Get<Button>()
        .Click();
    EXPECT_FALSE(SceneLoader::AssetSceneLoader::IsReady());
    Step(3);
    EXPECT_TRUE(SceneLoader::AssetSceneLoader::IsReady());
    EXPECT_EQ(GetWorld().SceneName(), "Next");
    EXPECT_EQ(LoadedCount(), 0U);
    // No transition marks appear, and the window goes with its scene without a close event.
    EXPECT_EQ(TakeEvents(), "+A");
}

using SceneChanges = Windows;

TEST_F(SceneChanges, ByReferenceTheScreenStaysCoveredUntilFinished) {
    Open("A");
    Make(R"({"Cragspire.SceneLoader": {"_sceneReference": "Next", "_useOnEnable": true}})");
    Run(3);
    // The screen is already covered, so this request adds no second ( to the record.
    transitions->Transition(0.0F);
    Run(2);
    EXPECT_EQ(GetWorld().SceneName(), "Next");
    EXPECT_EQ(LoadedCount(), 0U);
    EXPECT_EQ(TakeEvents(), "+A(|");

    // A scene loaded by reference stays covered until Finish is called. Repeated calls, during the
    // uncovering or after it, add no further event.
    transitions->Finish();
    transitions->Finish();
    Run(2);
    transitions->Finish();
    Run(2);
    EXPECT_EQ(TakeEvents(), ")");
    EXPECT_FALSE(transitions->IsActive());
}

TEST_F(SceneChanges, ByNameTheScreenIsUncoveredOnceTheResourcesAreLoaded) {
    AddScene("Slow", R"(, {"SlowResources": {}})");
    Hurdleland::SceneLoader::Instance()->LoadScene("Slow", 0);
    Run(0.15F);
    EXPECT_EQ(TakeEvents(), "");
    Run(3);
    // The cut has happened, but ) is held back while SlowResources reports that it is not loaded.
    // Next has no such component and uncovers by itself.
    EXPECT_EQ(TakeEvents(), "(|");
    GetWorld().Find<SlowResources>()->isLoaded = true;
    Run(2);
    transitions->Transition("Next", 0);
    Run(3);
    EXPECT_EQ(TakeEvents(), ")(|)");
}

TEST_F(SceneChanges, AFailedLoadUncoversTheOldSceneAndLaterRequestsWork) {
    transitions->Transition(SceneRef("Broken"));
    Run(3);
    transitions->Transition("Missing", 0);
    Run(3);
    // The first request goes by reference and would otherwise wait for Finish; a failed load lifts
    // the cover without it.
    EXPECT_EQ(TakeEvents(), "(|)(|)");

    auto& loader =
        Make(
            R"({"StrideKit.SceneLoader": {"loadingScreen": "Screen"}, "children": [{"name": "Screen", "Animator": {}, "UIAnimator": {}}]})")
            .Get<MOSSGATE::StrideKit::SceneLoader>();
    loader.Load("Broken");
    Run(1.1F);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(GetWorld().SceneName(), "MainMenu");
    EXPECT_THAT(TakeErrors(), HasSubstr("NoSuchThing"));

    loader.Load("Next");
    // Dropped while Next is loading. After 1.5 seconds the scene has changed but the loader is
    // still busy, so isLoading covers more than the change itself. The loader is read after that
    // change, so it has to outlive the scene it was made in.
    loader.Load("Broken");
    Run(1.5F);
    EXPECT_EQ(GetWorld().SceneName(), "Next");
    EXPECT_TRUE(loader.isLoading());
    Run(1);
    EXPECT_FALSE(loader.isLoading());
}

TEST_F(BootTest, AnAbSceneFollowsItsFlagButDoesNotWaitForEver) {
    for (const auto& [isOnline, scene] : {std::pair{true, "B"}, {false, "A"}}) {
        BootBare(fmt::format(R"({{"online": {}, "remote": {{"ABTesting": {{"new": true}}}}}})", isOnline));
        AddScene("A");
        AddScene("B");
        Make(R"({"AbSceneLoader": {"_sceneA": "A", "_sceneB": "B", "_testKey": "new"}})");
        // Online, the flag is there almost at once and picks B. Offline it does not arrive, and
        // within 10.2 seconds the wait is given up in favour of A.
        Run(isOnline ? 0.1F : 10.2F);
        EXPECT_EQ(GetWorld().SceneName(), scene);
    }
}

}  // namespace
}  // namespace Cragspire
