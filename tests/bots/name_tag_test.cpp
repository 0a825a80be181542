#include <ranges>

#include <gtest/gtest.h>

#include "bots/looks/name_tag_layout.h"
#include "engine/ui/box.h"

namespace Cragspire::BotSystem {
namespace {

struct Spot {
    Vec2 anchor;
    float depth;
    float lift;  ///< Expected, in tag heights.
    bool isClear;
};

struct Case {
    const char* name;
    std::vector<Spot> spots;  ///< Nearest first, which is their rank here, as the layout leaves them.
};

// Every tag is 100 by 20 pixels; a tag may climb two heights; stacked tags keep a tenth of one apart.
TEST(NameTags, NearerNamesStayAndFartherOnesClimbOverThemOrGiveWay) {
    const std::vector<Case> cases{
        {"apart, nothing moves", {{{100, 100}, 5, 0, true}, {{300, 100}, 6, 0, true}, {{100, 200}, 7, 0, true}}},
        {"on one spot, the farther stacks above", {{{100, 100}, 5, 0, true}, {{100, 100}, 9, 1.1F, true}}},
        {"half over, it rises by what it covers", {{{100, 100}, 5, 0, true}, {{150, 90}, 9, 0.6F, true}}},
        {"a third has no room left",
         {{{100, 100}, 5, 0, true}, {{100, 100}, 6, 1.1F, true}, {{100, 100}, 7, 0, false}}},
        {"one that gave way takes no room",
         {{{100, 100}, 5, 0, true}, {{100, 100}, 6, 1.1F, true}, {{100, 100}, 7, 0, false}, {{240, 78}, 8, 0, true}}},
        {"a climb that lands on another climbs on",
         {{{100, 100}, 5, 0, true}, {{100, 78}, 6, 0, true}, {{100, 100}, 7, 2.2F, false}}},
    };
    for (const Case& each : cases) {
        std::vector<TagSpot> spots;
        // Handed over farthest first: the layout must find the nearest itself.
        for (const Spot& spot : std::views::reverse(each.spots))
            spots.push_back({.anchor = spot.anchor, .size = {100, 20}, .depth = spot.depth, .rank = spot.depth});
        Declutter(spots, {}, 2, 2);
        for (size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(spots[i].depth, each.spots[i].depth) << each.name;
            EXPECT_EQ(spots[i].isClear, each.spots[i].isClear) << each.name << ", tag " << i;
            if (spots[i].isClear)
                EXPECT_NEAR(spots[i].lift, each.spots[i].lift * 20, 0.01) << each.name << ", tag " << i;
        }
    }
}

// The interface's panels are room that no tag may take or come within 2 pixels of: a tag climbs over a low one, gives
// way under a tall one, and gives way rather than reach off the top of the screen.
TEST(NameTags, KeepOffTheInterfaceAndTheScreensTop) {
    struct RoomCase {
        const char* name;
        Box panel;
        Vec2 anchor;
        float lift;  ///< Expected, in pixels.
        bool isClear;
    };
    const std::vector<RoomCase> cases{
        {"beside a panel, it stays", {{200, 90}, {300, 110}}, {100, 100}, 0, true},
        {"on a thin panel, it climbs over", {{80, 95}, {120, 105}}, {100, 100}, 17, true},
        {"nearer a panel than the gap, it climbs over", {{151, 95}, {180, 105}}, {100, 100}, 17, true},
        {"right under a panel, it gives way", {{0, 0}, {400, 89}}, {100, 100}, 0, false},
        {"under a tall panel, it gives way", {{0, 0}, {400, 95}}, {100, 100}, 0, false},
        {"at the top of the screen, it gives way", {{0, 0}, {0, 0}}, {100, 8}, 0, false},
    };
    for (const RoomCase& each : cases) {
        std::vector<TagSpot> spots{{.anchor = each.anchor, .size = {100, 20}, .depth = 5, .rank = 5}};
        const Box panels[] = {each.panel};
        Declutter(spots, panels, 2, 2);
        EXPECT_EQ(spots[0].isClear, each.isClear) << each.name;
        if (each.isClear) EXPECT_NEAR(spots[0].lift, each.lift, 0.01) << each.name;
    }
}

}  // namespace
}  // namespace Cragspire::BotSystem
