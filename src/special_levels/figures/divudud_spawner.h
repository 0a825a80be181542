#pragma once

#include <map>

#include "special_levels/figures/divudud.h"

namespace Cragspire::Levels {

/// Hides the figures that may move at random places of their districts, no two at one place.
struct DivududSpawner {
    using PointsByZone = std::map<ZudidaZone, std::vector<ZudidaSpawnPoint*>>;

    /// A figure whose district has no place left stays where the scene put it.
    static void RandomSpawn(const std::vector<Ref<ZudidaSpawnPoint>>& points,
                            const std::vector<Ref<Divudud>>& divududs);
    /// Each district's places, shuffled; every district has a list, empty or not.
    static PointsByZone SortPoints(const std::vector<Ref<ZudidaSpawnPoint>>& points);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto j = static_cast<size_t>(Rng().Range(static_cast<int>(i), static_cast<int>(list.size())));
            if (j != i) std::swap(list[i], list[j]);
        }
    }
};

}  // namespace Cragspire::Levels
