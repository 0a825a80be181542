/*
 * Calls one callback on the running, started components, in ascending execution order. Newcomers
 * wait in a separate list until the next run, so an `Add` from a callback cannot disturb the loop.
 */
#include "engine/scene/update_list.h"

#include <algorithm>

namespace Engine {

void UpdateList::Add(Component& component) {
    if (component._listedIn & _bit) return;
    component._listedIn |= _bit;
    _joining.push_back({component, component.ExecutionOrder()});
}

void UpdateList::Run() {
    for (const Entry& entry : _joining)
        _entries.insert(std::ranges::upper_bound(_entries, entry.order, {}, &Entry::order), entry);
    _joining.clear();

    bool sawDisabled = false;
    for (const Entry& entry : _entries) {
        Component* component = entry.component.Get();
        if (!component || !component->_isRunning) {
            sawDisabled = true;
        } else if (component->_isStarted) {
            component->Guarded([&] { (component->*_callback)(); });
        }
    }
    if (sawDisabled) DropDisabled();
}

void UpdateList::DropDisabled() {
    std::erase_if(_entries, [this](const Entry& entry) {
        Component* component = entry.component.Get();
        if (component && component->_isRunning) return false;
        // Clearing the bit lets `Add` list the component again; until then a component that is
        // re-enabled keeps its old entry.
        if (component) component->_listedIn &= ~_bit;
        return true;
    });
}

}  // namespace Engine
