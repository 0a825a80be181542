#pragma once

#include <numeric>
#include <vector>

#include "core/game.h"

/// Percent rolls and weighted picks.
namespace Cragspire::BotSystem::Chance {

template <class T>
struct WeightChanceData {
    T Data{};
    float Weight = 0;
};

/// As a total weight: add the weights up.
inline constexpr float SumOfWeights = -1;

/// A roll of 0 to 99 passes if it is at most `chance`, so 50 passes 51 times in 100. 0 and 100 draw nothing.
inline bool Default(float chance) {
    if (chance == 0) return false;
    return chance == 100 || static_cast<float>(Rng().Range(0, 100)) <= chance;
}

/// A copy in another order. Some orders are likelier than others.
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    for (size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[Rng().Index(list.size())]);
    return list;
}

/// Picks one of `entries`, which each have a `Weight`; there must be one. A draw that no weight covers picks any.
template <class Entries>
size_t IndexByWeight(const Entries& entries, float totalWeight = SumOfWeights) {
    if (totalWeight == SumOfWeights) {
        totalWeight = std::accumulate(entries.begin(), entries.end(), 0.0F,
                                      [](float sum, const auto& entry) { return sum + entry.Weight; });
    }
    float draw = Rng().Range(0.0F, totalWeight);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (draw < entries[i].Weight) return i;
        draw -= entries[i].Weight;
    }
    return Rng().Index(entries.size());
}

/// `T{}` when there is nothing to pick from.
template <class T>
T FromWeight(const std::vector<WeightChanceData<T>>& data, float totalWeight = SumOfWeights, bool useShuffle = false) {
    if (data.empty()) return T{};
    if (useShuffle) return FromWeight(Shuffle(data), totalWeight);
    return data[IndexByWeight(data, totalWeight)].Data;
}

}  // namespace Cragspire::BotSystem::Chance
