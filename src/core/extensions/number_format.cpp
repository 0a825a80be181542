/*
 * Shortens numbers for display and maps a value to its place in a range. Values below 1000 are
 * printed whole; larger ones go through the suffix table.
 */
#include "core/extensions/number_format.h"

#include <array>

#include <fmt/core.h>

#include "engine/maths/vector.h"

namespace Cragspire::Tools {
namespace {

constexpr std::array FormatNames{"", "K", "M", "B", "T"};

std::string FormatNumber(double value) {
    size_t suffix = 0;
    // 1500 takes one step: suffix K, scaled 1.5. The bound on the suffix stops at T, so 5e15 gives
    // 5000T.
    double unit = 1;
    for (; value / unit >= 1000 && suffix + 1 < FormatNames.size(); ++suffix) unit *= 1000;
    const double scaled = value / unit;
    // Rounding down keeps 999999 at 999K; rounding to nearest would give 1000K.
    if (scaled >= 100) return fmt::format("{:.0f}{}", std::floor(scaled), FormatNames[suffix]);

    std::string text = fmt::format("{:.{}f}", scaled, scaled < 10 ? 2 : 1);
    // There is a decimal point here, so only zeros of the fraction go: 10.0 becomes 10, not 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    std::ranges::replace(text, '.', ',');
    return text + FormatNames[suffix];
}

}  // namespace

std::string Format(int64_t value) {
    return value < 1000 ? std::to_string(value) : FormatNumber(static_cast<double>(value));
}

// Adding zero turns the -0 of a small negative value into 0.
std::string Format(float value) {
    return value < 1000 ? fmt::format("{:.0f}", std::trunc(value) + 0.0F) : FormatNumber(value);
}

float Normalize(float value, float min, float max) {
    return min == max ? 0.5F : Engine::InverseLerp(min, max, value);
}

}  // namespace Cragspire::Tools
