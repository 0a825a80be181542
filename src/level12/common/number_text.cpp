/*
 * Formats a double as a rounded whole number with comma grouping.
 */
#include "level12/common/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Cragspire::Levels::Level_12 {

std::string GroupedWhole(double value) {
    if (!std::isfinite(value)) return "0";
    constexpr double Most = 9.2e18;  // What an int64 holds, and a little less.
    // Rounding a value outside the long long range has no defined result, and the margin also
    // keeps the negation below from overflowing.
    const long long whole = std::llround(std::clamp(value, -Most, Most));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then
    // at 1. Stopping at 0 spares 123 a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace Cragspire::Levels::Level_12
