#include <regex>

#include "core/transitions/transition_manager.h"
#include "core/windows/window_catalogue.h"
#include "core/windows/window_manager.h"
#include "engine/content/content.h"
#include "engine/input/input_state.h"
#include "engine/ui/inspection.h"
#include "engine/ui/localization.h"
#include "levels/start/start_manager.h"
#include "tests/support/game_test.h"

namespace Cragspire {
namespace {

constexpr Screen Shapes[] = {{1024, 768}, {1920, 1080}, {2520, 1080}};  // 4:3, 16:9 and 21:9.
constexpr float SmallestText = 0.014F;   ///< Of the screen's height: below it a label that shrank to fit is unreadable.
constexpr float SmallestTarget = 0.07F;  ///< Of the screen's height: a thumb misses anything smaller.

/// The level a window is seen in: its own, the first for the windows every level shares, or none for the menu's.
std::string LevelOf(const Window& window) {
    static const std::regex Own("levels/(lvl[0-9]+)/.*");
    std::smatch match;
    const std::string& asset = window.Asset.Id();
    if (std::regex_match(asset, match, Own)) return match[1];
    return asset.starts_with("windows/level/") || asset.starts_with("windows/power_ups/") ? "lvl1" : "";
}

/// A window's own controls lie on one layer; those of play, beneath every window, on another.
std::string LayerOf(const UiItem& item) {
    if (!item.path.starts_with("Windows/")) return "play";
    size_t end = item.path.find('/', std::string_view("Windows/Canvas/").size());
    return item.path.substr(0, end);
}

/// Two buttons on one layer that share more than their rounded corners. A pad that takes touches over a part of the
/// screen is no button that one aims at.
bool Overlap(const UiItem& a, const UiItem& b, const Screen& screen) {
    constexpr float Corners = 4;  // Pixels.
    const auto isArea = [&](const UiItem& item) {
        return item.text.empty() && item.box.Size().x * item.box.Size().y > screen.width * screen.height / 8.0F;
    };
    if (!a.isInteractable || !b.isInteractable || isArea(a) || isArea(b) || LayerOf(a) != LayerOf(b)) return false;
    if (a.object->IsBelow(*b.object) || b.object->IsBelow(*a.object)) return false;
    const Vec2 shared = glm::min(a.box.max, b.box.max) - glm::max(a.box.min, b.box.min);
    return shared.x > Corners && shared.y > Corners;
}

/// The menu, every window of the catalogue and every level's HUD, in each shape and language, in the layout named by
/// the parameter: nothing clips, reaches off the screen or shrinks past reading, no two buttons overlap, and touch
/// controls are big enough.
class EveryScreenFits : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void ExpectToFit(const std::string& view) {
        for (const Screen screen : Shapes) {
            Shared<InputState>().SetScreen(screen);
            for (const std::string_view language : Localization::Languages) {
                Shared<Localization>().SetLanguage(language);
                Step();
                const std::vector<UiItem> items = InspectUi();
                const std::string where = fmt::format("{} in {} at {}x{}", view, language, screen.width, screen.height);
                for (auto item = items.begin(); item != items.end(); ++item) {
                    ExpectToFit(*item, screen, where);
                    for (auto other = std::next(item); other != items.end(); ++other)
                        EXPECT_FALSE(Overlap(*item, *other, screen))
                            << where << ": " << item->path << " and " << other->path;
                }
            }
        }
        Shared<InputState>().SetScreen(Screen{});
        Shared<Localization>().SetLanguage("en");
    }

    void Enter(const std::string& level) {
        const auto transitions = SceneLoader::TransitionManager::Instance();
        transitions->Transition(SceneRef(level));
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto* start = GetWorld().Find<Levels::StartManager>();
                return !transitions->IsBusy() && GetWorld().SceneName() == level && start && start->IsDone();
            },
            60))
            << level;
        Run(1);
    }

    void Open(const std::string& id) {
        const TaskHandle opening = Resolve<IWindowRequest>().OpenWindow(id, WindowType::Single);
        ASSERT_TRUE(RunUntil([&] { return !opening.IsRunning(); })) << id;
        Run(0.6F);  // It pops in.
        ASSERT_THAT(GetWorld().Find<WindowManager>()->OpenWindowIds(), testing::Contains(id));
    }

private:
    void ExpectToFit(const UiItem& item, const Screen& screen, const std::string& where) {
        const float height = static_cast<float>(screen.height);
        EXPECT_FALSE(item.overflows) << where << ": " << item.path << " \"" << item.text << "\" does not fit";
        EXPECT_TRUE(item.textHeight == 0 || item.textHeight >= SmallestText * height)
            << where << ": " << item.path << " \"" << item.text << "\" is " << item.textHeight << " pixels high";
        const Vec2 size = item.box.Size();
        EXPECT_TRUE(!GetParam() || !item.isInteractable || std::min(size.x, size.y) >= SmallestTarget * height - 0.5F)
            << where << ": " << item.path << " is a small target";
    }
};

TEST_P(EveryScreenFits, TheMenuEveryWindowAndEveryHud) {
    options.touch = GetParam();
    Boot();
    ExpectToFit("the menu");
    std::map<std::string, std::vector<std::string>> byLevel;
    const WindowCatalogue catalogue = WindowCatalogue::Read(TextAsset("windows/catalogue"));
    for (const Window& window : catalogue.Windows()) {
        if (window.Id != "Main") byLevel[LevelOf(window)].push_back(window.Id);
    }
    for (const std::string& id : byLevel[""]) {
        Open(id);
        ExpectToFit(id);
    }
    for (const std::string& scene : GetWorld().GetContent().List("scenes")) {
        const std::string level = scene.substr(scene.find('/') + 1);
        if (!level.starts_with("lvl")) continue;
        Enter(level);
        ExpectToFit(level + "'s HUD");
        for (const std::string& id : byLevel[level]) {
            Open(id);
            ExpectToFit(id);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryScreenFits, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace Cragspire
