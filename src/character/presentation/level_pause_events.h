#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// The side of a scene's pauser that characters listen to.
class ILevelPauseEvents {
public:
    Event<> OnPause;
    Event<> OnUnpause;

    virtual ~ILevelPauseEvents() = default;
};

}  // namespace MOSSGATE::StrideKit
