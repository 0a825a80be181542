#pragma once

#include <cstdint>
#include <string>

namespace Cragspire::Tools {

/// A short text with a decimal comma: 999, 1,5K, 12,5K, 999K, 2M.
std::string Format(int64_t value);
std::string Format(float value);
inline std::string Format(int value) {
    return Format(int64_t{value});
}

/// Where `value` lies in the range, from 0 to 1; 0.5 for an empty range.
float Normalize(float value, float min, float max);

}  // namespace Cragspire::Tools
