#include "bots/core/bot_single_updater.h"

#include "character/player/player.h"

namespace Cragspire::BotSystem {

/// After the bodies: a bot that stands still clears its input, which would swallow a jump that its body has not seen.
int BotSingleUpdater::ExecutionOrder() const {
    return Entity::UpdateOrder + 1;
}

void BotSingleUpdater::OnCreate() {
    Ref<BotSingleUpdater>& instance = Shared<Slot>().instance;
    if (instance) {
        Log::Warning("Instance already exists, destroying object");
        instance->Object().Destroy();
    }
    instance = this;
}

void BotSingleUpdater::Update() {
    for (const auto* list : {&_before, &_default, &_after}) {
        for (const Ref<ITickable>& tickable : *list) {
            if (tickable && tickable->CanTick()) Guarded([&] { tickable->Tick(); });
        }
    }
}

}  // namespace Cragspire::BotSystem
