#pragma once

#include <string_view>

namespace Cragspire {

/// A flag as log lines spell it.
constexpr std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Cragspire
