#pragma once

#include "core/game.h"

namespace Cragspire::BotSystem {

/// A level's pool of nicknames: none repeats until all are used.
class NickNameManager final {
public:
    void Construct() { Reset(); }

    /// Empty when the content has no names.
    std::string GetNickname();
    /// Fills the pool anew.
    void Reset();
    /// Every line of the list, in its order.
    static std::vector<std::string> GetNicknames();

private:
    std::vector<std::string> _nicknames;
};

}  // namespace Cragspire::BotSystem
