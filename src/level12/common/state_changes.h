#pragma once

#include "character/player/player.h"

namespace Cragspire::Levels::Level_12 {

/// Calls `handler` at each change of the climber's state while `owner` is enabled. A bot's states exist only once its
/// spawner has built it, which may be after its components are enabled, so this waits for them.
template <class Handler>
void FollowStateChanges(Component& owner, MOSSGATE::StrideKit::Player& player, Handler handler) {
    Ref<MOSSGATE::StrideKit::Player> climber = player;
    owner.StartRoutine([](Component& self, Ref<MOSSGATE::StrideKit::Player> who, Handler call) -> Task<> {
        co_await WaitUntil([&] { return !who || who->states; });
        if (who) who->states->events.onChange.Subscribe(self.WhileEnabled(), call);
    }(owner, climber, std::move(handler)));
}

}  // namespace Cragspire::Levels::Level_12
