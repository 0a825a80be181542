#include "level12/reward/reward_amounts.h"

#include <cmath>
#include <limits>

namespace Cragspire::Levels::Level_12 {

int64_t SaturatingToInt64(float value) {
    using Limits = std::numeric_limits<int64_t>;
    if (std::isnan(value)) return 0;
    // 2^63 is exact in float; anything at or past it would not fit.
    constexpr float Edge = 9223372036854775808.0F;
    if (value >= Edge) return Limits::max();
    if (value < -Edge) return Limits::min();
    return static_cast<int64_t>(value);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t RewardIncrement(float multiplier, int previous, int height, int64_t testMultiplier, int bonusMultiplier) {
    // Each step is rounded to float on its own, as a single-precision machine would.
    volatile float value = multiplier * static_cast<float>(height - previous);
    value = value * static_cast<float>(testMultiplier);
    value = value * static_cast<float>(bonusMultiplier);
    return SaturatingToInt64(value);
}

}  // namespace Cragspire::Levels::Level_12
