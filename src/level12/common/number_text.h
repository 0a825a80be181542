#pragma once

#include <string>

namespace Cragspire::Levels::Level_12 {

/// A whole number with its thousands grouped by commas: 1234.6 gives "1,235".
std::string GroupedWhole(double value);

}  // namespace Cragspire::Levels::Level_12
