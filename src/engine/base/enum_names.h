#pragma once

#include <array>
#include <utility>

#include "engine/base/type_info.h"

namespace Engine {
namespace Detail {

template <auto Value>
constexpr std::string_view NameOfEnumerator() {
    const std::string_view name = ArgumentOf(__PRETTY_FUNCTION__);
    // A value without an enumerator is printed as a cast.
    return name.starts_with('(') ? "" : name.substr(name.rfind(':') + 1);
}

}  // namespace Detail

/// The names of a scoped enumeration's values 0 to 32, by value; empty where there is none.
template <class Enum>
inline constexpr auto EnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{Detail::NameOfEnumerator<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, 33>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : "";
}

}  // namespace Engine
