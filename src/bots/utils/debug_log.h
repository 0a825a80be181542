#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {

/// Logs `title`, if there is one, as a warning, and then a line for each item.
template <class Items, class GetMessage>
void LogEach(const Items& items, GetMessage getMessage, std::string_view title = {}) {
    if (!title.empty()) Log::Warning("{}", title);
    for (const auto& item : items) Log::Info("{}", getMessage(item));
}

}  // namespace Cragspire::BotSystem
