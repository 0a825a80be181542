/*
 * Holds the main menu's scene name as a compile-time constant.
 */
#pragma once

#include <string_view>

namespace Cragspire::Levels {

inline constexpr std::string_view MainMenuScene = "MainMenu";

}  // namespace Cragspire::Levels
