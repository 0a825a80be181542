/*
 * Checks the level's plain arithmetic with fixed numbers and no world: reward amounts, exponential
 * sequences, merge chances and grouped digits. The cases sit where rounding, overflow or a limit
 * decides the result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "level12/common/number_text.h"
#include "level12/pets/inventory/merge_handler.h"
#include "level12/reward/reward_amounts.h"
#include "level12/wings/wings_data_holder.h"

namespace Cragspire::Levels::Level_12 {
namespace {

constexpr int64_t Most = std::numeric_limits<int64_t>::max();

TEST(RewardAmountsTest, AMetreEarnsTheProductInSinglePrecisionCutTowardZero) {
    struct Case {
        float multiplier;
        int from, to;
        int64_t test;
        int bonus;
        int64_t expected;
    };
    for (const Case& c :
         std::initializer_list<Case>{{1, 0, 20, 1, 1, 20},
                                     {1, 0, 20, 1, 2, 40},
                                     {0.3F, 4, 5, 1, 1, 0},   // Each frame's bit is lost.
                                     {1.5F, 4, 5, 1, 1, 1},   // 1.5 shows as 1.
                                     {1, 8, 12, 1, 1, 4},     // A jump pays its whole change.
                                     {0.7F, 0, 10, 1, 1, 7},  // 0.7F × 10 rounds up to 7 in float; double would give 6.
                                     {3e38F, 0, 1000, 1, 2, Most},  // Infinity saturates.
                                     {-3e38F, 0, 1000, 1, 2, std::numeric_limits<int64_t>::min()},
                                     {std::numeric_limits<float>::quiet_NaN(), 0, 5, 1, 1, 0}}) {
        // The change in metres is multiplied by the other factors, as in 20 × 1 × 1 × 2 = 40. C++
        // leaves the conversion of infinity or NaN to an integer undefined, so those cases need
        // results of their own.
        EXPECT_EQ(RewardIncrement(c.multiplier, c.from, c.to, c.test, c.bonus), c.expected) << c.multiplier;
    }
}

TEST(RewardAmountsTest, SumsSaturateInsteadOfWrapping) {
    EXPECT_EQ(SaturatingAdd(Most - 1, 5), Most);
    EXPECT_EQ(SaturatingAdd(Most, Most), Most);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int64_t>::min(), -1), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturatingAdd(40, 2), 42);
    // Just above the largest int64_t, which is about 9.22e18.
    EXPECT_EQ(SaturatingToInt64(9.3e18F), Most);
}

TEST(WingsSequenceTest, SpreadsTheRangeExponentiallyWithoutRepeats) {
    using Sequence = std::vector<int>;
    // Each step multiplies by the fourth root of 100, about 3.16, and the results are rounded:
    // 3.16 to 3 and 31.6 to 32.
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(1, 100, 5), (Sequence{1, 3, 10, 32, 100}));
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(2, 50, 6), (Sequence{2, 4, 7, 14, 26, 50}));
    // Rounding alone would give 1, 1, 2, 2, 3. A value that doesn't exceed the one before is
    // raised to one more than it, but not past the maximum, so 3 may repeat.
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(1, 3, 5), (Sequence{1, 2, 3, 3, 3}));
    // The first value is cut, not rounded: 1.5 gives 1. The later ones are still worked out from
    // 1.5, so the second is 2.82, rounded to 3.
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(1.5F, 10, 4), (Sequence{1, 3, 5, 10}));
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(5, 5, 3), (Sequence{5, 5, 5}));
    EXPECT_EQ(Wings::WingsDataHolder::CalculateExponentialSequence(2.7F, 9, 1), (Sequence{2}));
}

TEST(WingsSequenceTest, RefusesWhatIsNoSequence) {
    const auto message = [](float min, float max, int count) {
        try {
            Wings::WingsDataHolder::CalculateExponentialSequence(min, max, count);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        // Reached when nothing was thrown; the empty text then fails the comparison.
        return std::string();
    };
    EXPECT_EQ(message(1, 5, 0), "Count must be positive");
    EXPECT_EQ(message(10, 5, 3), "Min value cannot be greater than max value");
    EXPECT_EQ(message(0, 5, 3), "Min value must be positive");
}

TEST(MergeTiersTest, TheLargestTierThatTheCopiesReachGivesTheChance) {
    using Tier = Pet::Inventory::MergeHandler::ChanceData;
    const std::vector<Tier> tiers{{3, 25}, {5, 50}, {10, 100}};
    // Two copies are below the smallest tier, so there is no chance at all, which is not the same
    // as a chance of 0.
    EXPECT_EQ(Pet::Inventory::MergeHandler::ChanceFor(tiers, 2), std::nullopt);
    // Four copies pass the tier of 3 but not that of 5.
    EXPECT_EQ(Pet::Inventory::MergeHandler::ChanceFor(tiers, 4), 25);
    EXPECT_EQ(Pet::Inventory::MergeHandler::ChanceFor(tiers, 12), 100);
    // Of two tiers with one count, the later.
    EXPECT_EQ(Pet::Inventory::MergeHandler::ChanceFor({{3, 25}, {3, 40}}, 3), 40);
}

TEST(NumberTextTest, GroupsThousands) {
    // Rounded to the nearest whole before the digits are grouped.
    EXPECT_EQ(GroupedWhole(1234.6), "1,235");
    EXPECT_EQ(GroupedWhole(50), "50");
    EXPECT_EQ(GroupedWhole(1000000), "1,000,000");
}

}  // namespace
}  // namespace Cragspire::Levels::Level_12
