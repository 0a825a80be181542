/*
 * Turns a granted bonus into a change of the rope's speed, with the direction chosen beforehand
 * through SetIncreaseOrDecrease.
 */
#include "special_levels/rope/rope_level_manager.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::Rope {

void RopeLevelManager::Describe(Fields& fields) {
    SpecialLevelManager::Describe(fields);
    fields.Required("_levelController", _levelController);
    fields.Operation("SetIncreaseOrDecrease", this, &RopeLevelManager::SetIncreaseOrDecrease);
}

void RopeLevelManager::ActivateAdBonus() {
    _windowRequest->CloseAllWindows();
    // The choice is not cleared afterwards, so it holds for later bonuses until it is set again.
    _increaseOrDecrease ? _levelController->Boost() : _levelController->Slow();
}

}  // namespace Cragspire::Levels::Rope
