/*
 * Holds the level's wing rows and turns them into lookup tables keyed by item id. Loading rejects
 * two rows for one item, so the tables lose no row. Separately, CalculateMultipliers overwrites
 * the rows' multipliers with a rounded geometric sequence over the range.
 */
#include "level12/wings/wings_data_holder.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "economy/items/shop_item.h"
#include "engine/content/fields.h"
#include "engine/content/node.h"

namespace Cragspire::Levels::Level_12::Wings {

void WingsDataHolder::ClimbSpeedData::Describe(Fields& fields) {
    fields.Required("Item", Item);
    fields("SpeedMultiplier", SpeedMultiplier);
    fields.Required("NameLocalizeKey", NameLocalizeKey);
}

std::string WingsDataHolder::ClimbSpeedData::Title() const {
    return Item ? Item->LocalId() : std::string();
}

void WingsDataHolder::Describe(Fields& fields) {
    fields("_data", _data);
    fields("_range", _range);
}

void WingsDataHolder::OnLoaded() {
    std::set<std::string, std::less<>> items;
    for (const ClimbSpeedData& row : _data) {
        if (!items.insert(row.Title()).second)
            throw ContentError(fmt::format("the wings \"{}\" have two rows", row.Title()));
    }
}

std::map<std::string, float, std::less<>> WingsDataHolder::GetClimbSpeedData() const {
    // Built anew on each call, so a table taken earlier does not follow later changes to the rows.
    std::map<std::string, float, std::less<>> table;
    for (const ClimbSpeedData& row : _data) table.emplace(row.Title(), row.SpeedMultiplier);
    return table;
}

std::map<std::string, std::string, std::less<>> WingsDataHolder::GetLocalizeData() const {
    std::map<std::string, std::string, std::less<>> table;
    for (const ClimbSpeedData& row : _data) table.emplace(row.Title(), row.NameLocalizeKey);
    return table;
}

void WingsDataHolder::CalculateMultipliers() {
    // Throws when there are no rows, since the count is then 0. Five rows over 1 to 100 have a
    // ratio of about 3.162 and get 1, 3, 10, 32 and 100.
    const std::vector<int> sequence = CalculateExponentialSequence(_range.x, _range.y, static_cast<int>(_data.size()));
    for (size_t i = 0; i < _data.size(); ++i) _data[i].SpeedMultiplier = static_cast<float>(sequence[i]);
}

std::vector<int> WingsDataHolder::CalculateExponentialSequence(float min, float max, int count) {
    if (count < 1) throw std::invalid_argument("Count must be positive");
    if (min > max) throw std::invalid_argument("Min value cannot be greater than max value");
    // A ratio from zero or below is no exponential sequence, and would give infinities and wrapped integers.
    if (min <= 0) throw std::invalid_argument("Min value must be positive");
    // A single step would divide by zero in the exponent below.
    if (count == 1) return {static_cast<int>(min)};
    const double ratio = std::pow(static_cast<double>(max / min), 1.0 / (count - 1));
    std::vector<int> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values[i] = static_cast<int>(std::nearbyint(std::pow(ratio, i) * min));
    // The ends are the bounds cut to whole numbers, not rounded: a bound of 2.7 gives 2.
    values.front() = static_cast<int>(min);
    values.back() = static_cast<int>(max);
    return RemoveDuplicatesWithAdjustment(values, static_cast<int>(min), static_cast<int>(max));
}

// Works in place and returns its argument. Six steps from 1 to 4 arrive as 1, 1, 2, 2, 3, 4 and
// leave as 1, 2, 3, 4, 4, 4: a raised value can push up the ones after it, and the cap lets
// repeats occur at `max`.
std::vector<int>& WingsDataHolder::RemoveDuplicatesWithAdjustment(std::vector<int>& sequence, int /*min*/, int max) {
    for (size_t i = 0; i + 1 < sequence.size(); ++i) {
        if (sequence[i + 1] <= sequence[i]) sequence[i + 1] = std::min(max, std::max(sequence[i + 1], sequence[i] + 1));
    }
    return sequence;
}

}  // namespace Cragspire::Levels::Level_12::Wings
