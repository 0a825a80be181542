// How the world creates, enables, starts and disables components.

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {

void World::RefreshActivation(SceneObject& object) {
    const size_t first = _waking.size();
    UpdateActiveFlags(object);
    WakeFrom(first);
}

/// Every flag is set before the first callback, so that a callback sees the hierarchy as it will be.
void World::UpdateActiveFlags(SceneObject& object) {
    const bool isActive =
        object._isActiveSelf && !object._isDying && object._parent && object._parent->_isActiveInHierarchy;
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object._components) QueueWaking(*component);
    for (const auto& child : object._children) UpdateActiveFlags(*child);
}

void World::QueueWaking(Component& component) {
    _waking.push_back({&component, component.ExecutionOrder(), _waking.size()});
}

/// Each component is brought to the state that is due at that moment, so a callback may change anything.
void World::WakeFrom(size_t first) {
    const size_t end = _waking.size();
    std::sort(_waking.begin() + static_cast<ptrdiff_t>(first), _waking.end(), [](const Waking& a, const Waking& b) {
        return std::pair(a.order, a.place) < std::pair(b.order, b.place);
    });
    for (size_t i = first; i < end; ++i) {
        SceneObject& object = _waking[i].component->Object();
        if (!object._isActiveInHierarchy) object._whileActive.Reset();
    }
    for (size_t i = first; i < end; ++i) _waking[i].component->CreateIfDue();
    for (size_t i = first; i < end; ++i) _waking[i].component->EnableOrDisableIfDue();
    _waking.resize(first);
}

void World::Enlist(Component& component) {
    if (!component._isStarted) _starting.emplace_back(component);
    if (component._type->hasFixedUpdate) _fixedUpdates.Add(component);
    if (component._type->hasUpdate) _updates.Add(component);
    if (component._type->hasLateUpdate) _lateUpdates.Add(component);
}

void World::StartEnabledComponents() {
    // By index: starting one may enable more.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component || !component->_isRunning || std::exchange(component->_isStarted, true)) continue;
        component->Guarded([component] { component->OnStart(); });
    }
    _starting.clear();
}

World::CreationHold::CreationHold(std::span<Component* const> components) : _components(components) {
    for (Component* component : _components) ++component->_creationHolds;
}

World::CreationHold::~CreationHold() {
    World& world = Current();
    const size_t first = world._waking.size();
    for (Component* component : _components) {
        if (--component->_creationHolds == 0) world.QueueWaking(*component);
    }
    world.WakeFrom(first);
}

}  // namespace Engine
