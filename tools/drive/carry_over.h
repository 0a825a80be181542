#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"

namespace Drive {

/// A kill ends the game as the system ends a killed process: its threads stop where they are, so that a write it has
/// queued and not yet stored is lost, and no destructor runs. The driver's process is replaced by a fresh copy of the
/// driver, which is handed what the script has built up and reads the script on from the next line.
///
/// The script is read a byte at a time from a file descriptor that the fresh process inherits, so that no line that
/// this one has read ahead is lost.
std::optional<std::string> ReadLine(int script);

/// The option that hands the fresh process what was carried over, and the script's file descriptor.
inline constexpr const char* CarriedOption = "--carried";

/// Never returns: `arguments` are the driver's own, and the fresh process gets them with `carried` and `script`.
[[noreturn]] void ReplaceProcess(const std::vector<std::string>& arguments, Engine::Json carried, int script,
                                 bool allPassed);

}  // namespace Drive
