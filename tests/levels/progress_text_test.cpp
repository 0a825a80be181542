/*
 * Checks the text and the bar that ShowProgress sets, with a table of cases run in turn on the
 * same two widgets.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/hud/progress_text_view.h"
#include "levels/level_progress.h"
#include "tests/support/world_test.h"

namespace Cragspire::Levels {
namespace {

class ProgressTextTest : public WorldTest {
protected:
    SceneObject& panel = world.CreateObject("Progress");
    Text& text = panel.Add<Text>();
    Image& bar = panel.Add<Image>();
};

TEST_F(ProgressTextTest, ShowsTheShareTruncatedAndAnEmptyTotalAsNothingDone) {
    struct Case {
        int reached;
        int total;
        const char* shown;
        float fill;
    };
    // 2 of 3 is 66.67%, shown as 66 because the share is cut, not rounded, while the bar keeps the
    // exact quotient. A total of 0 must not be divided by and counts as 0%, even with 4 reached.
    for (const Case& row : {Case{3, 11, "3/11 (27%)", 3.0F / 11}, Case{2, 3, "2/3 (66%)", 2.0F / 3},
                            Case{11, 11, "11/11 (100%)", 1}, Case{4, 0, "4/0 (0%)", 0}, Case{0, 0, "0/0 (0%)", 0}}) {
        ShowProgress(&text, &bar, row.reached, row.total);
        EXPECT_EQ(text.GetText(), row.shown);
        EXPECT_FLOAT_EQ(bar.Fill(), row.fill) << row.shown;
    }
}

}  // namespace
}  // namespace Cragspire::Levels
