/*
 * Tests whether ScreenCover can tell that the interface hides the whole screen. A table of cases
 * runs through one test world: a case's JSON becomes a canvas, a frame runs, and the answer is
 * compared with the expected one before the canvas is destroyed, so that it cannot cover the
 * screen of the next case.
 */
#include "tools/drive/sight/screen_cover.h"

#include "engine/input/input_state.h"
#include "tests/support/world_test.h"

namespace Drive {
namespace {

class ScreenCoverTest : public Engine::WorldTest {};

// One canvas a case, on a screen of the reference size's shape unless the case says otherwise.
TEST_F(ScreenCoverTest, TellsAScreenThatTheInterfaceHidesWhole) {
    struct Case {
        const char* what;
        std::string children;
        bool isCovered;
        Engine::Screen screen{1920, 1080};
        std::string canvas = "{}";  ///< The canvas's own fields.
    };
    // At 1920 by 1080 the corners lie √(960² + 540²) ≈ 1101 from the centre, so a radius of 1200
    // passes them, while the later disc of radius 1000 passes the side edges at 960 and still
    // leaves the corners open.
    const std::string disc =
        R"({"Rect": {"anchorMin": 0.5, "anchorMax": 0.5, "size": 2400}, "Image": {"radius": 1200}})";
    const std::string black = R"({"Rect": {}, "Image": {"color": "#000"}})";
    const std::vector<Case> cases{
        {"an empty canvas", "", false},
        {"an opaque panel", black, true},
        {"a panel that the world shows through", R"({"Rect": {}, "Image": {"color": "#000000f0"}})", false},
        {"an opaque panel faded with its group",
         R"({"Rect": {}, "CanvasGroup": {"alpha": 0.9}, "Image": {"color": "#000"}})", false},
        {"a panel that leaves a strip at the side", R"({"Rect": {"anchorMax": [0.99, 1]}, "Image": {"color": "#000"}})",
         false},
        {"an opaque panel under a see-through one", black + R"(, {"Rect": {}, "Image": {"color": "#ffffff88"}})", true},
        {"a disc that reaches past the corners", disc, true},
        {"a disc that leaves the corners",
         R"({"Rect": {"anchorMin": 0.5, "anchorMax": 0.5, "size": 2000}, "Image": {"radius": 1000}})", false},
        {"the first disc on a wide screen", disc, false, {5120, 1440}},
        {"an opaque panel in the world", black, false, {1920, 1080}, R"({"space": "World"})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        world.Shared<Engine::InputState>().SetScreen(test.screen);
        // Doubled braces are fmt's escape for single ones; an empty `children` leaves a valid
        // empty list.
        Engine::SceneObject& canvas =
            Make(fmt::format(R"({{"Canvas": {}, "children": [{}]}})", test.canvas, test.children));
        Step();
        EXPECT_EQ(ScreenCover().IsCovered(world), test.isCovered);
        canvas.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Drive
