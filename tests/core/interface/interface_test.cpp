/*
 * Boots to the menu and exercises windows, widgets and small scene components there. Most tests
 * write a component's JSON inline, turn it into a live object with Make, act on it and step frames
 * before looking at the result. Make takes the container of the current scope, so Boot has to come
 * first. Windows are opened and closed through IWindowRequest and looked up by path under the
 * canvas, where hidden ones are found as well.
 */
#include "core/boot/service_load_view.h"
#include "core/transitions/transition_manager.h"
#include "core/widgets/developer_tests.h"
#include "core/window_tools/window_effects.h"
#include "core/window_tools/window_openers.h"
#include "core/windows/window_manager.h"
#include "economy/items/shop_items_container.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/input/input_state.h"
#include "engine/platform/files.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "tests/support/game_test.h"

namespace Cragspire {
namespace {

using testing::ElementsAre;

class InterfaceTest : public GameTest {
protected:
    /// Makes and injects an object of the menu scene.
    SceneObject& Make(const std::string& json) {
        // A fresh number for each call keeps one test's templates from overwriting each other
        // under the same file name.
        const std::string id = fmt::format("made/{}", ++_made);
        GetContent().AddFile(id + ".json", json);
        return LifetimeScope::Current()->GetContainer().Instantiate(Template(id));
    }
    SceneObject& InWindows(const std::string& path) { return *GetWorld().FindObject("Windows/Canvas/" + path); }
    IWindowRequest& Windows() { return Resolve<IWindowRequest>(); }
    void Open(const std::string& id, WindowType type) {
        Windows().OpenWindow(id, type);
        Step(3);
    }

private:
    int _made = 0;
};

TEST_F(InterfaceTest, TheMenuNotesAFirstStartOnceAndKeepsThePlayersCameraSpeed) {
    // Both boots share this folder, so the second one finds what the first saved. It is chosen
    // before the first Boot.
    const std::string folder = UseDataFolder();
    Boot();
    EXPECT_FALSE(UI::ServiceLoadView::Instance());
    EXPECT_EQ(Resolve<Save::ISaveLoad>().Load<float>("camera_speed"), 0.65F);
    Resolve<Save::ISaveLoad>().Save("camera_speed", 1.25F);
    // The service that hears of a first start comes up a few seconds after the menu.
    Run(4);
    Quit();

    Boot();
    EXPECT_EQ(Resolve<Save::ISaveLoad>().Load<float>("camera_speed"), 1.25F);
    Quit();
    const std::string log = ReadFileIfPresent(folder + "/analytics.jsonl").value_or("");
    ASSERT_THAT(log, testing::HasSubstr("first_start"));
    // Equal first and last positions mean a single entry over both runs. The assertion before it
    // is needed, because two failed searches would be equal as well.
    EXPECT_EQ(log.find("first_start"), log.rfind("first_start"));
}

TEST_F(InterfaceTest, TheMenuComesBackAfterTheShopAndAfterATransition) {
    Boot();
    Open("Settings", WindowType::Single);
    // Opening Settings as Single hid Main, and an Additive close does not bring it back. The
    // Single close below does, even though this test never opened the shop.
    Windows().CloseWindow("Settings", WindowType::Additive);
    EXPECT_FALSE(InWindows("Main").IsActiveSelf());
    Windows().CloseWindow("Shop", WindowType::Single);
    EXPECT_TRUE(InWindows("Main").IsActiveSelf());

    const auto transitions = SceneLoader::TransitionManager::Instance();
    transitions->Transition(SceneRef("MainMenu"));
    ASSERT_TRUE(RunUntil([&] { return !transitions->IsBusy(); }, 5));
    // The lookup is repeated because the transition loaded the scene anew. A tap point on Play
    // shows that the button can be reached again, not merely that it exists.
    EXPECT_TRUE(TapPoint(InWindows("Main/Menu/Play")));
}

TEST_F(InterfaceTest, TheMenuAndTheSettingsFitInEveryLanguageAndShape) {
    options.touch = true;
    Boot();
    Open("Settings", WindowType::Additive);
    // The shapes are 4:3, 16:9 and 21:9 at one height, so only the width changes between rounds.
    for (const Screen screen : {Screen{960, 720}, Screen{1280, 720}, Screen{1680, 720}}) {
        Shared<InputState>().SetScreen(screen);
        for (const std::string_view language : Localization::Languages) {
            Shared<Localization>().SetLanguage(language);
            for (const UiItem& item : InspectUi()) {
                EXPECT_FALSE(item.overflows) << item.path << " in " << language << " at " << screen.width;
                // Anything that can be pressed must be at least 7% of the screen height, 50.4 of
                // 720, to suit a finger.
                EXPECT_TRUE(!item.isInteractable || item.box.Size().y >= 0.07F * 720) << item.path;
            }
        }
    }
}

TEST_F(InterfaceTest, TheTitleIsInThePlayersLanguageExceptInGerman) {
    Boot();
    for (const auto& [language, title] : {std::pair{"tr", "art/title/tr"}, {"de", "art/title/en"}}) {
        Shared<Localization>().SetLanguage(language);
        // A new title is made after each change of language, so this checks the choice made at
        // creation and not a switch on a title already shown.
        SceneObject& logo = Make(R"({"template": "menu/title"})");
        Step();
        EXPECT_EQ(logo.Get<Image>().GetSprite().Id(), title);
    }
}

TEST_F(InterfaceTest, TheEleventhTapShowsTheFieldAndOnlyTheExactCodeClosesIt) {
    Boot();
    auto& button = InWindows("Main/Testers").Get<Button>();
    auto& field = InWindows("Main/Code").Get<TextField>();
    // Ten taps must leave the field hidden, which is why it is checked after every tap and not
    // just at the end.
    for (int tap = 1; tap <= 11; ++tap) {
        button.Click();
        EXPECT_EQ(field.Object().IsActiveSelf(), tap == 11);
    }
    // A shortened code, one in capitals and one with a sign too many: comparison is exact, with no
    // match on a prefix or regardless of case.
    for (const char* wrong : {"kq", "KQ#", "kq##"}) field.SetText(wrong);
    EXPECT_TRUE(field.Object().IsActiveSelf());
    field.SetText("kq#");
    EXPECT_FALSE(field.Object().IsActiveSelf() || button.Object().IsActiveSelf());
}

TEST_F(InterfaceTest, PlatformSwitchesSpawnAndEnable) {
    Boot();
    SceneObject& object = Make(R"({
        "PlatformSpawner": {"_storeTransforms": ["ui/badge", "ui/badge"]},
        "PlatformSpawnerInjected": {"_storeTransforms": ["boot/positional_sound"], "_setParent": false},
        "PlatformEnabler": {"_storeTransforms": ["Store"]}, "MobileEnabler": {"_mobileTransforms": ["Touch"]},
        "children": [{"name": "Store", "active": false}, {"name": "Touch"}]})");
    // Two listed children and two badges make four. The sound has _setParent off, so it is found
    // in the world but not counted here.
    EXPECT_EQ(object.ChildCount(), 4);
    EXPECT_TRUE(GetWorld().FindObject("Sound"));
    EXPECT_TRUE(object.FindChild("Store")->IsActiveSelf());
    EXPECT_FALSE(object.FindChild("Touch")->IsActiveSelf());
}

TEST_F(InterfaceTest, AZoneFiresAgainOnlyAfterWhoeverEnteredHasLeft) {
    Boot();
    SceneObject& zone = Make(R"({"BoxCollider": {"isTrigger": true},
        "ShowOnTriggerEnter": {"_layersToEnter": ["Player"], "_useWindow": true, "_window": "Settings"}})");
    int entries = 0;
    zone.Get<ShowOnTriggerEnter>().OnEnter.Subscribe(zone, [&] { ++entries; });
    // Puts a body of the given layer into the zone and steps three frames, so that the physics has
    // reported the contact before the caller looks at the count.
    const auto walker = [&](const char* layer) -> SceneObject& {
        SceneObject& made = Make(
            fmt::format(R"({{"layer": "{}", "SphereCollider": {{}}, "Rigidbody": {{"isKinematic": true}}}})", layer));
        Step(3);
        return made;
    };
    walker("Bot");
    EXPECT_EQ(entries, 0);
    SceneObject& first = walker("Player");
    // The second player comes in while the first is still inside, so the count stays at one.
    walker("Player");
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(InWindows("Main").IsActiveSelf() && InWindows("Settings").IsActiveSelf());

    // Leaving to 9 and coming back to 0 each get their own frames; without the first steps the
    // zone would not see the exit. The second player stays inside throughout, so what frees the
    // zone is the exit of the one who set it off.
    for (const float x : {9, 0}) {
        first.SetPosition({x, 0, 0});
        Step(3);
    }
    EXPECT_EQ(entries, 2);
}

TEST_F(InterfaceTest, AWindowHidesTheListOfTheCurrentMode) {
    Boot();
    SceneObject& root = Make(R"({"children": [{"name": "Coins"}, {"name": "Timer"},
        {"name": "Window", "OpenCloseWindow": {"_transforms": ["/Coins"], "_speedrunTransforms": ["/Timer"]}}]})");
    const auto shown = [&] { return std::array{root.Child(0).IsActiveSelf(), root.Child(1).IsActiveSelf()}; };
    EXPECT_THAT(shown(), ElementsAre(false, true));
    root.Child(2).SetActive(false);
    // The mode is saved while the window is off and is read when it is enabled again. Closing has
    // already brought Coins back, so now Timer alone is hidden.
    Resolve<Save::ISaveLoad>().Save("LevelSpeedrun_Start", true);
    root.Child(2).SetActive(true);
    EXPECT_THAT(shown(), ElementsAre(true, false));
}

// A level that does nothing but remember the last CaptureInput, so a test can tell whether a
// window took the input and gave it back.
class CapturingLevel : public Tracked, public Levels::IGameState {
public:
    bool isCaptured = false;

    bool NeedToShowAd() const override { return false; }
    bool IsBonusDisabled() const override { return false; }
    bool IsPaused() const override { return false; }
    bool IsGameEnd() const override { return false; }
    Levels::PrizeAmounts PrizeCurrency() const override { return {}; }
    void Restart() override {}
    void StayOnLevel() override {}
    void Pause(bool) override {}
    void CaptureInput(bool captured) override { isCaptured = captured; }
    void ActivateAdBonus() override {}
    void Win(bool) override {}
};

TEST_F(InterfaceTest, AWindowFreesOnlyTheControlsThatItFroze) {
    Boot();
    auto& input = Resolve<Input::PlayerInputSystem>();
    input.Gameplay.Enable();
    SceneObject& window = Make(R"({"PauseGameInputOnEnable": {}})");
    EXPECT_TRUE(input.Gameplay.IsEnabled()) << "the menu is no level";
    window.SetActive(false);

    CapturingLevel level;
    // The level is handed over by hand while the window is inactive, so the next activation is the
    // first to find one.
    window.Get<PauseGameInputOnEnable>().Construct(input, &level);
    window.SetActive(true);
    EXPECT_TRUE(level.isCaptured && !input.Gameplay.IsEnabled() && !input.Global.GamePause.IsEnabled());
    window.SetActive(false);
    EXPECT_TRUE(!level.isCaptured && input.Gameplay.IsEnabled() && input.Global.GamePause.IsEnabled());

    // Here the controls are already off when the window opens. Closing it must leave them off, or
    // it would undo a freeze that belongs to someone else.
    input.Gameplay.Disable();
    window.SetActive(true);
    window.SetActive(false);
    EXPECT_FALSE(input.Gameplay.IsEnabled());
}

TEST_F(InterfaceTest, ButtonsAndLabelsDoWhatTheirWidgetsSay) {
    Boot();
    // One click sets off the whole chain: the link opens, the parent of Inner is switched off, and
    // Old gives way to New. Enabling New in turn plays its sound and lights Lamp.
    SceneObject& root = Make(R"({"children": [
        {"name": "Panel", "children": [{"name": "Inner"}]}, {"name": "Old"}, {"name": "Lamp", "active": false},
        {"name": "New", "active": false, "PlaySoundOnEnable": {"_sound": "sounds/pop"},
         "DoOnEnable": {"_event": {"target": "/Lamp", "call": "SetActive", "argument": true}}},
        {"name": "Button", "Button": {}, "Text": {}, "ButtonUrl": {"_button": ".", "_link": "https://example.org"},
         "ButtonParentDisable": {"_button": ".", "_child": "/Panel/Inner"},
         "OpenWindowButton": {"_button": ".", "_closeTransform": "/Old", "_openTransform": "/New"},
         "LocalizeRichText": {"_text": ".", "_localeKey": "common.yes"}, "PlatformTextSize": {"_text": ".", "_side": 17}}]})");
    root.FindChild("Button")->Get<Button>().Click();
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org"));
    EXPECT_FALSE(root.FindChild("Panel")->IsActiveSelf() || root.FindChild("Old")->IsActiveSelf());
    EXPECT_TRUE(root.FindChild("Lamp")->IsActiveSelf());
    EXPECT_THAT(Shared<AudioSystem>().Playing(), testing::Contains("sounds/pop"));

    // The label already exists when the language changes, so its text has to follow the switch.
    Shared<Localization>().SetLanguage("fr");
    EXPECT_EQ(root.GetInChildren<Text>().GetText(), "Oui");
    EXPECT_EQ(root.GetInChildren<Text>().FontSize(), 17);

    Make(R"({"OnEnableShowWindow": {"_windowId": "Settings"}})");
    Step(3);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Request"));
    // Main is hidden, so a window shown this way replaces the menu as a Single opening does.
    EXPECT_TRUE(InWindows("Settings").IsActiveSelf() && !InWindows("Main").IsActiveSelf());
}

TEST_F(InterfaceTest, OffersCloseUpAroundABoughtOne) {
    // The offers are added before Boot so that they are there when the items are loaded.
    Prepare().GetContent().AddFile("items/offers_under_test.json",
                                   R"({"type": "ShopItem", "assets": {"o0": {}, "o1": {}, "o2": {}, "o3": {}}})");
    Boot();
    SceneObject& list = Make(
        R"({"LayoutUpdate": {"_usePriority": true, "_screenMaxItems": 2, "_space": 10, "_layoutType": "Horizontal", "_isReverse": true,
        "_items": [{"ItemId": "o0", "Object": "0"}, {"ItemId": "o1", "Object": "1"}, {"ItemId": "o2", "Object": "2"}, {"ItemId": "o3", "Object": "3"}]},
        "children": [{"repeat": 4, "name": "${i}", "Rect": {"size": "$100 + i * 20"}}]})");
    Items::ShopItemsContainer::RequireShopItem("o1").Buy();
    Step();
    std::vector<float> shownAt;
    for (const Rect* entry : list.FindAllInChildren<Rect>()) shownAt.push_back(entry->Offset().x);
    // The widths are 100, 120, 140 and 160. With o1 bought and room for two, o0 and o2 remain, and
    // half of 100, the gap of 10 and half of 140 make 130. Had o1 kept its place, the distance
    // would be 120.
    EXPECT_THAT(shownAt, ElementsAre(0, 130));
}

TEST_F(InterfaceTest, StarsSoundThreeRisingNotesUnlessHiddenFirst) {
    Boot();
    GetContent().AddFile("stars.json", R"({"type": "AnimatorController", "states": [{"name": "Stars"}]})");
    SceneObject& stars = Make(R"({"Animator": {"controller": "stars"}, "AudioSource": {},
        "StarsAnimation": {"_animator": ".", "_soundSource": ".", "_clip": "sounds/pop", "_soundTime": 100}})");
    std::vector<float> pitches;
    // The notes share one source whose pitch changes, so the pitch is noted at the moment each one
    // plays.
    Shared<AudioSystem>().OnPlayed.Subscribe(
        stars, [&](const std::string&) { pitches.push_back(stars.Get<AudioSource>().pitch); });
    // Hiding the stars at once must cancel the notes of the first showing. Otherwise more than the
    // three expected pitches would be gathered.
    stars.SetActive(false);
    stars.SetActive(true);
    Run(1);
    EXPECT_THAT(pitches, ElementsAre(0.8F, 0.9F, 1.0F));
}

TEST_F(InterfaceTest, TheScrollHintRepeatsUntilThePlayerScrolls) {
    Boot();
    SceneObject& root =
        Make(R"({"ScrollTutotial": {"_tutorAnimator": "Hint", "_scrollRect": "Scroll", "_showPause": 1}, "children": [
        {"template": "ui/scroll_hint"}, {"template": "ui/scroll", "with": {"size": 400, "items": {"repeat": 5, "template": "ui/card"}}}]})");
    // Each call moves the clock on, so the checks build on one another: shown after one second,
    // hidden after two, shown again after three.
    const auto isShownAfter = [&](float seconds) {
        Run(seconds);
        return root.Child(0).IsActiveSelf();
    };
    EXPECT_TRUE(isShownAfter(1));
    EXPECT_FALSE(isShownAfter(1));
    EXPECT_TRUE(isShownAfter(1));
    root.GetInChildren<ScrollView>().OnWheel(-1);
    // Steps of 0.7 seconds fall out of rhythm with the one-second pause, so a hint that still came
    // and went could not hide between the checks.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(isShownAfter(0.7F));
}

TEST_F(InterfaceTest, DeveloperToolsThrowOnTimeAndFindMeshes) {
    Boot();
    SceneObject& tools =
        Make(R"({"name": "Needle", "TimeToCrash": {}, "TestFindMesh": {}, "Shape": {"mesh": "Prism"}})");
    // Frame 1 throws, the next 60 stay quiet and frame 62 throws again. TakeErrors empties the log
    // each round, so every check sees its own frames only.
    for (const auto& [frames, throws] : {std::pair{1, true}, {60, false}, {1, true}}) {
        Step(frames);
        EXPECT_EQ(TakeErrors().empty(), !throws);
    }
    std::vector<std::string> lines;
    // The threshold is lowered to Info before the search so that its lines reach the listener.
    Log::SetThreshold(Log::Severity::Info);
    const Log::Listener listener([&](Log::Severity, std::string_view line) { lines.emplace_back(line); });
    tools.Get<TestFindMesh>().Test("Prism");
    EXPECT_THAT(lines, testing::Contains("Needle"));
}

}  // namespace
}  // namespace Cragspire
