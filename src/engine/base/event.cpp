/*
 * Stores an event's handlers and calls them in order, even when a handler adds, removes or raises
 * during the call. Removing only makes a handler's owner token dead; a raise skips dead entries,
 * and they are erased once no raise is running.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Engine::Detail {

struct HandlerList::State {
    std::vector<std::unique_ptr<Handler>> handlers;
    int runningRaises = 0;

    /// A handler may be running, so the dead are only dropped between raises.
    void DropDead() {
        if (runningRaises == 0) std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    }
};

HandlerList::~HandlerList() {
    Clear();
}

void HandlerList::Add(LifeToken owner, std::unique_ptr<Handler> handler) {
    if (!_state) _state = std::make_shared<State>();
    _state->DropDead();
    handler->owner = owner;
    _state->handlers.push_back(std::move(handler));
}

void HandlerList::Remove(LifeToken owner) {
    if (!_state) return;
    for (const auto& handler : _state->handlers) {
        // The entry stays in the list, as a raise further up the stack may be walking it by index.
        if (handler->owner == owner) handler->owner = {};
    }
}

void HandlerList::Clear() {
    if (!_state) return;
    for (const auto& handler : _state->handlers) handler->owner = {};
}

bool HandlerList::HasLiving() const {
    return _state &&
           std::ranges::any_of(_state->handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

void HandlerList::Raise(Invoker invoke, void* arguments) const {
    if (!_state) return;
    const std::shared_ptr<State> state = _state;
    ++state->runningRaises;
    // The count is taken once, so handlers added meanwhile wait. Indexing survives a reallocation
    // of the vector, and the handlers themselves stay put on the heap.
    for (size_t i = 0, count = state->handlers.size(); i < count; ++i) {
        Handler& handler = *state->handlers[i];
        try {
            if (handler.owner.IsAlive()) invoke(handler, arguments);
        } catch (const std::exception& error) {
            Log::Error("An event handler failed: {}", error.what());
        }
    }
    --state->runningRaises;
    // After a nested raise the counter is still above zero, so the outermost one does the erasing.
    state->DropDead();
}

}  // namespace Engine::Detail
