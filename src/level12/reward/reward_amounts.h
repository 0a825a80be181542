#pragma once

#include <cstdint>

namespace Cragspire::Levels::Level_12 {

/// What a gain of height from `previous` to `height` earns: multiplier × metres × test factor × bonus, worked out in
/// single precision from left to right and cut toward zero. It saturates instead of overflowing.
int64_t RewardIncrement(float multiplier, int previous, int height, int64_t testMultiplier, int bonusMultiplier);
/// A float cut toward zero to an int64 that saturates at either end; NaN gives 0.
int64_t SaturatingToInt64(float value);
int64_t SaturatingAdd(int64_t a, int64_t b);

}  // namespace Cragspire::Levels::Level_12
