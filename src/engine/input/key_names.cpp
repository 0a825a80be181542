/*
 * Maps between key names and key numbers through one table, in which a name's position is its
 * `Key`. `FindKey` searches the table and `NameOf` indexes it, so inserting or reordering names
 * renumbers the keys after them.
 */
#include "engine/input/key_names.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "Space", "Escape", "Return", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Up", "Down", "Left", "Right", "Keypad Enter", "CapsLock",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "=", "[", "]", "\\", ";", "'", "`", ",", ".", "/",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Mouse Left", "Mouse Middle", "Mouse Right",
    "Pad A", "Pad B", "Pad X", "Pad Y", "Pad Back", "Pad Start", "Pad Left Stick", "Pad Right Stick",
    "Pad Left Shoulder", "Pad Right Shoulder", "Pad Left Trigger", "Pad Right Trigger",
    "Pad Up", "Pad Down", "Pad Left", "Pad Right",
};
// clang-format on
static_assert(std::size(KeyNames) <= MaxKeys);

// `std::tolower` is only defined for values an unsigned char can hold, so a plain negative `char`
// is converted by the parameter type first.
bool IsSameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

}  // namespace

// Both lengths must agree, so "F1" does not match "F10", while "escape" gives 1.
std::optional<Key> FindKey(std::string_view name) {
    for (Key key = 0; key < std::size(KeyNames); ++key) {
        if (std::equal(name.begin(), name.end(), KeyNames[key].begin(), KeyNames[key].end(), IsSameLetter)) return key;
    }
    return std::nullopt;
}

// `key` must lie inside the table, as one from `FindKey` does; being below `MaxKeys` is not
// enough.
std::string_view NameOf(Key key) {
    return KeyNames[key];
}

}  // namespace Engine
