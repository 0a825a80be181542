#pragma once

#include <string_view>
#include <type_traits>

namespace Engine {

/// Identifies a type by its address and names it for messages. Unlike `typeid` it accepts incomplete types.
struct TypeInfo {
    std::string_view name;
};

namespace Detail {

/// Cuts the template argument out of a signature such as "... [T = Engine::Shape]".
constexpr std::string_view ArgumentOf(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    return signature.substr(0, signature.find_first_of(";]"));
}

template <class T>
constexpr std::string_view NameOfType() {
    return ArgumentOf(__PRETTY_FUNCTION__);
}

template <class T>
inline constexpr TypeInfo InfoOfType{NameOfType<T>()};

}  // namespace Detail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return Detail::InfoOfType<std::remove_cvref_t<T>>;
}

}  // namespace Engine
