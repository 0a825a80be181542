/*
 * Hands the level's component types to the content registry in three calls: the figures with their
 * hint, the managers with the cut scene and the night hunt, and the cars.
 */
#include "special_levels/figures/register_figures.h"

#include "engine/content/registry.h"
#include "special_levels/figures/black_zudida.h"
#include "special_levels/figures/car/car.h"
#include "special_levels/figures/divudud_hint.h"
#include "special_levels/figures/divudud_icon.h"
#include "special_levels/figures/divudud_manager.h"
#include "special_levels/figures/level_five_manager.h"
#include "special_levels/figures/night_hunt_views.h"
#include "special_levels/figures/open_prize.h"

namespace Cragspire {

void RegisterFigures(Engine::Registry& registry) {
    using namespace Levels;
    // The using directive opens Levels alone, so types in its nested namespaces keep a prefix, as
    // in Zudidaies::DivududManager.
    registry
        .AddAll<Divudud, DivududIcon, ZudidaSpawnPoint, Zudidaies::DivududManager, Zudidaies::DivududHint, HintLine>();
    // DivududLevelUnlockedMessageWindow is here the class declared in night_hunt_views.h.
    registry.AddAll<LevelFiveManager, OpenPrize, BlackZudida, BlackZudidaManager,
                    Tools::ChooseLevelWindow::Access::ManiacLevelAccessResolver,
                    UI::Levels::DivududLevelUnlockedMessageWindow, UI::Levels::ManiacItemEnabler>();
    registry.AddAll<Car::CarMover, Car::CarCollision, Car::CarDeadZoneHandler, Car::CarSignal, Car::CarView>();
}

}  // namespace Cragspire
