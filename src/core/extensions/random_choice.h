#pragma once

#include <span>

#include "core/game.h"

namespace Cragspire::Extension {

struct RandomAction {
    std::function<void()> Action;
    float Chance = 0;  ///< Percent.
};

/// Every order is equally likely.
template <class List>
void Shuffle(List& list) {
    for (size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[Rng().Index(count)]);
}

/// Calls one of the actions, if there is any.
void DoRandom(std::span<const std::function<void()>> actions);
/// Rolls once and calls one of the actions whose chance reaches the roll, if there is any.
void DoRandomWithChance(std::vector<RandomAction> actions);

}  // namespace Cragspire::Extension
