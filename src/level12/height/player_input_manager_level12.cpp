/*
 * Supplies the movement direction from the auto-climb handler's axis while auto-climb is on, and
 * from the base class otherwise.
 */
#include "level12/height/player_input_manager_level12.h"

#include "engine/content/fields.h"
#include "level12/height/auto_climb_handler.h"

namespace Cragspire::Levels::Level_12 {

void PlayerInputManager_Level12::Describe(Fields& fields) {
    PlayerInputManager::Describe(fields);
    // Required, because GetMovementDirection uses the handler without a null check.
    fields.Required("_autoClimbHandler", _autoClimbHandler);
}

Vec3 PlayerInputManager_Level12::GetMovementDirection() {
    if (_autoClimbHandler->IsAutoClimb()) return GetAxisWithCrossDeadZone(_autoClimbHandler->Axis());
    return PlayerInputManager::GetMovementDirection();
}

}  // namespace Cragspire::Levels::Level_12
