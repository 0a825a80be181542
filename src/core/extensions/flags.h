#pragma once

#include <cstdint>
#include <type_traits>

namespace Cragspire::Extension {

/// True when every bit of `value` is set in `flags`.
template <class Enum>
    requires std::is_enum_v<Enum> && (sizeof(Enum) <= sizeof(uint32_t))
constexpr bool Has(Enum flags, Enum value) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(value)) == static_cast<uint32_t>(value);
}

}  // namespace Cragspire::Extension
