#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

/// A key, mouse button or gamepad button: an index below `MaxKeys`.
using Key = std::size_t;
inline constexpr std::size_t MaxKeys = 128;

/// Keys are named by their place on a US keyboard, as SDL does: "W", "1", "Space", "Left Shift", "Escape", "Up", "F1".
/// Buttons are "Mouse Left", "Pad A", "Pad Start", "Pad Left Shoulder" and so on. Letter case does not matter.
std::optional<Key> FindKey(std::string_view name);
std::string_view NameOf(Key key);

}  // namespace Engine
