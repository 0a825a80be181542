#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// The side of a scene's pauser that characters listen to. A pauser makes itself known as it is created, and each
/// character that starts later, as every bot does, finds it there: a search of all the scene's objects for it made a
/// bot's first frame cost by all that the scene holds.
class ILevelPauseEvents {
public:
    Event<> OnPause;
    Event<> OnUnpause;

    virtual ~ILevelPauseEvents() = default;

    /// The running scene's pauser, or null when it has none.
    static ILevelPauseEvents* Known() { return Shared<Slot>().pauser.Get(); }

protected:
    /// Its implementer calls this as it is created.
    void MakeKnown() { Shared<Slot>().pauser = this; }

private:
    struct Slot {
        Ref<ILevelPauseEvents> pauser;
    };
};

}  // namespace MOSSGATE::StrideKit
