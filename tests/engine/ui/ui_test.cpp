/*
 * Builds small canvases from JSON, works them as a player would and reads back pixels, values and
 * texts. Input goes in as events, each followed by a frame in which the controls respond. The
 * screen is 1920 by 1080 unless a test sets another. The later tests check text: how it is fitted
 * into its box, how it follows the language, and whether the shipped translations are complete.
 */
#include "engine/audio/audio_system.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/text_field.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class UiTest : public WorldTest {
protected:
    using Phase = PointerEvent::Phase;

    UiTest() { input.SetScreen({1920, 1080}); }

    // Takes the children as JSON objects parted by commas, without the brackets. At and Pixels
    // look below the canvas made here, so Show must come first.
    void Show(const std::string& children) { canvas = &Make(R"({"Canvas": {}, "children": [)" + children + "]}"); }
    template <class T>
    T& At(std::string_view path) {
        return canvas->FindChild(path)->Get<T>();
    }
    /// Left, bottom, right, top.
    std::array<int, 4> Pixels(std::string_view path) {
        const Box box = At<Rect>(path).ScreenBox();
        // Rounded, so that scaled sides can be compared exactly as whole pixels.
        const glm::ivec4 sides = glm::round(Vec4(box.min, box.max));
        return {sides.x, sides.y, sides.z, sides.w};
    }
    // Positions here count y down from the top of the screen, whereas Pixels counts it up from the
    // bottom. Each event gets its own frame, so a press is handled before its release.
    void Send(Phase phase, Vec2 position, int id = 0) {
        input.Push(PointerEvent{phase, id, position});
        Step();
    }
    void Tap(Vec2 position) {
        Send(Phase::Down, position);
        Send(Phase::Up, position);
    }

    InputState& input = world.Shared<InputState>();
    SceneObject* canvas = nullptr;
};

TEST_F(UiTest, RectsFollowTheirAnchorsOnEveryScreen) {
    Show(R"({"name": "Corner", "Rect": {"anchor": "TopRight", "offset": -20, "size": [200, 100]}},
            {"name": "Bar", "Rect": {"anchor": "FillBottom", "size": [0, 100], "margin": [40, 0, 60, 0]},
             "children": [{"name": "Half", "scale": 0.5, "Rect": {}}]})");
    EXPECT_EQ(Pixels("Corner"), (std::array{1700, 960, 1900, 1060}));
    // The bar runs from 40 to 1860 and is 100 high. Half shrinks about its middle, (950, 50), to
    // 910 by 50, which gives 495 to 1405 and 25 to 75.
    EXPECT_EQ(Pixels("Bar/Half"), (std::array{495, 25, 1405, 75}));

    input.SetScreen({960, 720});
    // The canvas scales by the smaller of the two ratios to 1920 by 1080: here 0.5 by width, below
    // 0.5 by height. The offset of 20 becomes 10 pixels.
    EXPECT_EQ(Pixels("Corner"), (std::array{850, 660, 950, 710}));
    input.SetScreen({1260, 540});
    EXPECT_EQ(Pixels("Bar"), (std::array{20, 0, 1230, 50}));

    At<Rect>("Corner").SetScreenPosition({300, 200});
    // The point given is where the rect's top right corner goes, as its anchor is TopRight.
    EXPECT_EQ(Pixels("Corner"), (std::array{200, 150, 300, 200}));
}

TEST_F(UiTest, LayoutsPlaceActiveChildren) {
    Show(
        R"({"name": "Row", "Rect": {"anchor": "BottomLeft", "size": [1000, 200]}, "Row": {"spacing": 20, "padding": 10}, "children": [
               {"name": "A", "Rect": {"size": 100}}, {"name": "B", "Rect": {"grow": 1}}]},
            {"name": "Grid", "Rect": {"anchor": "TopLeft", "size": [350, 0]}, "Grid": {"cell": 100, "spacing": 10, "fit": true},
             "children": [{"repeat": 4, "name": "Cell${i}", "Rect": {}}]})");
    EXPECT_EQ(Pixels("Row/A"), (std::array{10, 50, 110, 150}));
    // B has no size of its own: it takes the width left after A and the spacing, 130 to 990, and
    // the full height inside the padding.
    EXPECT_EQ(Pixels("Row/B"), (std::array{130, 10, 990, 190}));
    // Three cells with their gaps take 320 of the 350, so the fourth opens a second row. The 30
    // left over are split, which puts the row's start at 15.
    EXPECT_EQ(Pixels("Grid/Cell3"), (std::array{15, 870, 115, 970}));

    canvas->FindChild("Grid/Cell0")->SetActive(false);
    // With Cell0 inactive, Cell3 is third in the first row, at 15 + 2 × 110 = 235, and the grid
    // shrinks to one row.
    EXPECT_EQ(Pixels("Grid/Cell3"), (std::array{235, 980, 335, 1080}));
    EXPECT_EQ(At<Rect>("Grid").Size(), Vec2(350, 100));
}

TEST_F(UiTest, AButtonClicksOnlyWhenReachedAndReleasedOnIt) {
    Show(R"({"template": "ui/button"}, {"name": "Cover", "active": false, "Image": {}})");
    auto& button = At<Button>("Button");
    int clicks = 0;
    button.OnClick.Subscribe(world, [&] { ++clicks; });
    const Vec2 middle = TapPoint(button.Object()).value();

    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(world.Shared<AudioSystem>().Playing(), testing::Contains("sounds/click"));

    // None of these counts: a release elsewhere, a cancelled press, a button that is switched off,
    // and one that lies under the cover.
    Send(Phase::Down, middle);
    Send(Phase::Up, {10, 10});
    Send(Phase::Down, middle);
    Send(Phase::Cancel, middle);
    button.SetInteractable(false);
    Tap(middle);
    button.SetInteractable(true);
    canvas->FindChild("Cover")->SetActive(true);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(TapPoint(button.Object()));
}

TEST_F(UiTest, TwoFingersWorkTwoControls) {
    Show(R"({"template": "ui/slider", "with": {"max": 10, "size": [1080, 100]}},
            {"template": "ui/button", "with": {"anchor": "TopLeft", "onClick": {"target": ".", "call": "SetActive", "argument": false}}})");
    Send(Phase::Down, {960, 540}, 1);
    EXPECT_FLOAT_EQ(At<Slider>("Slider").Value(), 5);
    Tap({100, 50});
    // The finger has left the slider but still holds it, though another one tapped in between. It
    // moved 300 pixels left for 3 units, so the 10 units span 1000 of the 1080 pixels.
    Send(Phase::Move, {660, 900}, 1);
    EXPECT_NEAR(At<Slider>("Slider").Value(), 2, 1e-4);
    EXPECT_FALSE(canvas->FindChild("Button")->IsActiveSelf());
}

TEST_F(UiTest, ADragScrollsAListInsteadOfClickingAndCarriesOn) {
    Show(
        R"({"template": "ui/scroll", "with": {"size": 400, "cell": 300, "items": {"repeat": 9, "name": "Item${i}", "template": "ui/button"}}})");
    auto& view = At<ScrollView>("Scroll");
    At<Button>("Scroll/Content/Item0").OnClick.Subscribe(world, [] { ADD_FAILURE() << "clicked"; });
    EXPECT_FALSE(TapPoint(*canvas->FindChild("Scroll/Content/Item2")));
    const int top = Pixels("Scroll/Content")[3];

    Send(Phase::Down, {960, 600});
    // Three moves of 30, one a frame, give the list both its 90 pixels and the speed it carries on
    // with after the release.
    for (const float y : {570, 540, 510}) Send(Phase::Move, {960, y});
    EXPECT_EQ(Pixels("Scroll/Content")[3], top + 90);
    Send(Phase::Up, {960, 510});
    Step(30);
    EXPECT_GT(Pixels("Scroll/Content")[3], top + 150);

    view.SetNormalizedPosition(-5);
    // Values out of range are clamped. Zero is the end of the list, where the last item can be
    // tapped.
    EXPECT_EQ(view.NormalizedPosition(), 0);
    EXPECT_TRUE(TapPoint(*canvas->FindChild("Scroll/Content/Item8")));
}

TEST_F(UiTest, AFieldTakesWholeCharactersWhileSelected) {
    Show(R"({"template": "ui/text_field", "TextField": {"maxLength": 3}})");
    const auto type = [&](InputEvent event) {
        input.Push(std::move(event));
        Step();
        return At<TextField>("Field").GetText();
    };
    EXPECT_EQ(type(TextEvent{"x"}), "");
    Tap({960, 540});
    // The limit counts characters, not bytes: the three kept take five bytes in UTF-8. Backspace
    // then removes both bytes of the last one.
    EXPECT_EQ(type(TextEvent{"aжüz"}), "aжü");
    EXPECT_EQ(type(KeyEvent{"Backspace"}), "aж");
    Tap({5, 5});
    EXPECT_FALSE(input.IsTyping());
}

TEST_F(UiTest, TextWrapsThenShrinksThenOverflows) {
    Show(R"({"name": "Label", "Rect": {"size": [300, 100]}, "Text": {"size": 40}})");
    auto& text = At<Text>("Label");
    const auto set = [&](std::string_view value) -> const TextBlock& {
        text.SetText(value);
        return text.BlockIn({300, 100});
    };
    // Four glyphs: the coloured a, then "<" and "b" of a tag that never closes, shown as text, and
    // one for the broken byte. The colour tags draw nothing.
    EXPECT_EQ(set("<color=#f00>a</color><b\xff").Glyphs().size(), 4);
    // Two lines of 48 at the full size of 40, which still fit into the height of 100.
    EXPECT_FLOAT_EQ(set("Climb to the very top").Extent().y, 96);
    // One word with no place to wrap, so the size gives way instead.
    EXPECT_LT(set("Geschwindigkeiten").FontSize(), 40);
    EXPECT_FALSE(InspectUi().at(0).overflows);
    set(std::string(60, 'W'));
    EXPECT_TRUE(InspectUi().at(0).overflows);
}

TEST_F(UiTest, ALabelFollowsTheLanguage) {
    Show(R"({"template": "ui/label", "with": {"key": "common.play"}})");
    world.Shared<Localization>().SetLanguage("de");
    EXPECT_EQ(At<Text>("Label").GetText(), "Spielen");
    world.Shared<Localization>().SetLanguage("xx");
    // An unknown language falls back to English, while an unknown key is an error.
    EXPECT_EQ(At<Text>("Label").GetText(), "Play");
    EXPECT_THROW(Make(R"({"Text": {"key": "common.plya"}})"), ContentError);
}

TEST_F(UiTest, AKeyThatLacksALanguageIsAnError) {
    world.GetContent().AddFile(
        "texts/bad.json", R"({"bad": {"en": "a", "ru": "a", "es": "a", "pt": "a", "id": "a", "fr": "a", "de": "a"}})");
    // The shared tables aren't used here: a new Localization reads the content with the bad file
    // in it. Seven languages are given, and the error must name the file and the missing one.
    EXPECT_THAT([&] { Localization tables(world); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("texts/bad.json.*no text in TR")));
}

TEST_F(UiTest, EveryShippedTextHasItsGlyphsAndPlaceholders) {
    for (const auto& [key, translations] : world.Shared<Localization>().Entries()) {
        for (std::string_view text : translations) {
            // The first translation sets how many placeholders the others must have.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(translations[0], '{')) << key << ": " << text;
            while (!text.empty()) {
                // Takes the character off the front of the text, which is what ends the loop. The
                // message shows what is left behind it.
                const char32_t character = PopCharacter(text);
                EXPECT_TRUE(character == '\n' || Font::Get().Has(character)) << key << " before \"" << text << '"';
            }
        }
    }
}

}  // namespace
}  // namespace Engine
