#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"

namespace Engine {
namespace Detail {

/// The part of `Event` that does not depend on its arguments.
class HandlerList {
public:
    struct Handler {
        virtual ~Handler() = default;
        LifeToken owner;
    };
    using Invoker = void (*)(Handler& handler, void* arguments);

    HandlerList() = default;
    HandlerList(HandlerList&&) noexcept = default;
    HandlerList& operator=(HandlerList&&) noexcept = default;
    ~HandlerList();

    void Add(LifeToken owner, std::unique_ptr<Handler> handler);
    void Remove(LifeToken owner);
    void Clear();
    bool HasLiving() const;
    void Raise(Invoker invoke, void* arguments) const;

private:
    struct State;
    std::shared_ptr<State> _state;  ///< Shared with a running raise, since a handler may destroy the event.
};

}  // namespace Detail

/// A multicast event. Handlers run in the order they subscribed; one that throws is logged and the rest still run.
/// One added during a raise first runs at the next, and one removed during a raise does not run.
template <class... Args>
class Event {
public:
    /// Calls `handler` until `owner` dies.
    void Subscribe(LifeToken owner, std::function<void(Args...)> handler) {
        auto entry = std::make_unique<Entry>();
        entry->call = std::move(handler);
        _handlers.Add(owner, std::move(entry));
    }

    /// Calls a member function of `owner` until it dies.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(LifeToken owner) { _handlers.Remove(owner); }
    void Clear() { _handlers.Clear(); }
    bool HasSubscribers() const { return _handlers.HasLiving(); }

    void Raise(Args... args) const {
        auto invoke = [&](Entry& entry) { entry.call(args...); };
        _handlers.Raise([](Detail::HandlerList::Handler& entry,
                           void* call) { (*static_cast<decltype(invoke)*>(call))(static_cast<Entry&>(entry)); },
                        &invoke);
    }

private:
    struct Entry : Detail::HandlerList::Handler {
        std::function<void(Args...)> call;
    };

    Detail::HandlerList _handlers;
};

}  // namespace Engine
