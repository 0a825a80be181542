/*
 * Checks how heights become places on the height bar and how markers find their way into it.
 * HeightPresenter is called through static functions, so climbers can be added, moved and removed
 * by number whether or not a bar exists yet.
 */
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "level12/data/level12_data_holder.h"
#include "level12/height/height_presenter.h"
#include "level12/register_level12.h"
#include "tests/support/world_test.h"

namespace Cragspire::Levels::Level_12 {
namespace {

/// A climb of 100 m, and a bar with its two containers.
class HeightBarTest : public WorldTest {
protected:
    HeightBarTest() {
        RegisterLevel12(registry);
        auto heights = std::make_shared<Level12DataHolder>();
        heights->m_EndHeight = 100;
        // GetNormalizedValue reads this shared holder. The fixture is built anew for each test, so
        // a changed m_EndHeight doesn't reach the next one.
        Level12DataHolder::Register(heights);
    }

    SceneObject& MakeBar() {
        return Make(R"({"Canvas": {}, "HeightPresenter": {"_playerContainer": "Players", "_botContainer": "Bots"},
                        "children": [{"name": "Players", "Rect": {}}, {"name": "Bots", "Rect": {}}]})");
    }
};

TEST_F(HeightBarTest, AHeightIsItsShareOfTheClimbAndNoMore) {
    EXPECT_FLOAT_EQ(HeightPresenter::GetNormalizedValue(25), 0.25F);
    EXPECT_FLOAT_EQ(HeightPresenter::GetNormalizedValue(130), 1);
    EXPECT_FLOAT_EQ(HeightPresenter::GetNormalizedValue(-5), 0);
    Level12DataHolder::Instance()->m_EndHeight = 0;  // A climb of no height.
    EXPECT_FLOAT_EQ(HeightPresenter::GetNormalizedValue(25), 0);
}

TEST_F(HeightBarTest, ClimbersThatComeBeforeTheBarWaitForItAndThoseThatLeaveAreForgotten) {
    HeightPresenter::AddView(1, Template("levels/lvl12/hud/player_marker"));
    HeightPresenter::AddView(2, Template("levels/lvl12/hud/bot_marker"));
    // Removed while still waiting, so the bar made below must not show it.
    HeightPresenter::RemoveView(2);
    SceneObject& bar = MakeBar();
    Step();
    ASSERT_EQ(bar.FindChild("Players")->ChildCount(), 1U);
    EXPECT_EQ(bar.FindChild("Bots")->ChildCount(), 0U);

    HeightPresenter::UpdateView(1, 25);
    SceneObject& marker = bar.FindChild("Players")->Child(0);
    // 25 of 100 m is 0.25. Both anchors share that height and span the container's width, which
    // puts the marker a quarter of the way up.
    EXPECT_EQ(marker.Get<Rect>().AnchorMin(), Vec2(0, 0.25F));
    EXPECT_EQ(marker.Get<Rect>().AnchorMax(), Vec2(1, 0.25F));
    EXPECT_EQ(marker.FindChild("Tag/Value")->Get<Text>().GetText(), "25m");
    HeightPresenter::AddView(1, Template("levels/lvl12/hud/player_marker"));  // A second call does nothing.
    HeightPresenter::RemoveView(1);
    Step();
    // Had the second AddView made another marker, one would be left here.
    EXPECT_EQ(bar.FindChild("Players")->ChildCount(), 0U);
}

}  // namespace
}  // namespace Cragspire::Levels::Level_12
