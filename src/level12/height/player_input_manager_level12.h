#pragma once

#include "character/player/player_input_manager.h"

namespace Cragspire::Levels::Level_12 {

class AutoClimbHandler;

/// The player's controls on the ladder level: auto-climb holds the stick up.
class PlayerInputManager_Level12 final : public MOSSGATE::StrideKit::PlayerInputManager {
public:
    void Describe(Fields& fields) override;
    Vec3 GetMovementDirection() override;

private:
    Ref<AutoClimbHandler> _autoClimbHandler;
};

}  // namespace Cragspire::Levels::Level_12
