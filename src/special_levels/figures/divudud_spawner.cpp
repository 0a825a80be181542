/*
 * Moves figures that are neither taken nor fixed to random points of their own zone. SortPoints
 * groups the points, and RandomSpawn then draws one for each figure and strikes it from its group,
 * so later figures cannot draw it again.
 */
#include "special_levels/figures/divudud_spawner.h"

namespace Cragspire::Levels {

DivududSpawner::PointsByZone DivududSpawner::SortPoints(const std::vector<Ref<ZudidaSpawnPoint>>& points) {
    PointsByZone byZone;
    for (const ZudidaZone zone : {ZudidaZone::Islands, ZudidaZone::Castle, ZudidaZone::Construction, ZudidaZone::Toys})
        byZone[zone];
    for (const Ref<ZudidaSpawnPoint>& point : points) byZone[point->Zone()].push_back(point.Get());
    for (auto& [zone, list] : byZone) Shuffle(list);
    return byZone;
}

void DivududSpawner::RandomSpawn(const std::vector<Ref<ZudidaSpawnPoint>>& points,
                                 const std::vector<Ref<Divudud>>& divududs) {
    PointsByZone byZone = SortPoints(points);
    for (const Ref<Divudud>& figure : divududs) {
        // A figure skipped here uses up no entry of the list, even if it stands on one of the
        // points.
        if (figure->HasTaken() || !figure->CanChangeSpawnPoint()) continue;
        std::vector<ZudidaSpawnPoint*>& free = byZone[figure->Zone()];
        if (free.empty()) {
            Log::Warning("{}: no place is left in its district, so it stays where it is", figure->Object().Name());
            continue;
        }
        const size_t drawn = Rng().Index(free.size());
        figure->Object().SetPosition(free[drawn]->Position());
        // From three places with index 1 drawn, entries 0 and 2 remain, and the next figure draws
        // from two.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

}  // namespace Cragspire::Levels
