#pragma once

#include "bots/utils/composite_disposable.h"

namespace Cragspire::BotSystem {

class Bot;

/// An event in three phases, so that a listener can run before or after the ordinary ones.
template <class... Args>
class Message {
public:
    Event<Args...> Before;
    Event<Args...> Base;
    Event<Args...> After;

    void Call(Args... args) const {
        for (const Event<Args...>* phase : {&Before, &Base, &After}) phase->Raise(args...);
    }

    void Dispose() {
        for (Event<Args...>* phase : {&Before, &Base, &After}) phase->Clear();
    }
};

/// Tells of a bot's death: first `AnyDead`, then `Dead`, then `DeadT`. Killing a dead bot tells again.
class BotMessageBroker final : public IDisposable, public Tracked {
public:
    Message<> Dead;
    Message<Bot&> DeadT;

    /// Shared by all bots, and emptied when one of them ends, which they do only with their level.
    static Message<Bot&>& AnyDead();

    explicit BotMessageBroker(Bot& bot);
    void Dispose() override;
};

}  // namespace Cragspire::BotSystem
