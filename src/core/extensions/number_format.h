#pragma once

#include <cstdint>
#include <string>

#include "engine/maths/vector.h"

namespace Cragspire::Tools {

/// A short text with a decimal comma: 999, 1,5K, 12,5K, 999K, 2M.
std::string Format(int64_t value);
std::string Format(float value);
inline std::string Format(int value) {
    return Format(int64_t{value});
}

/// Where `value` lies in the range, from 0 to 1; 0.5 for an empty range.
float Normalize(float value, float min, float max);
/// The same, with the range's ends in x and y.
inline float Normalize(float value, Engine::Vec2 range) {
    return Normalize(value, range.x, range.y);
}

}  // namespace Cragspire::Tools
