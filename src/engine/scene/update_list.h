#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The enabled components that want one per-frame callback, by execution order and then by when they were enabled.
class UpdateList {
public:
    UpdateList(void (Component::*callback)(), uint8_t bit) : _callback(callback), _bit(bit) {}

    /// It takes part from the next run on, and leaves by being disabled.
    void Add(Component& component);
    void Run();

private:
    struct Entry {
        Ref<Component> component;
        int order;
    };

    void DropDisabled();

    void (Component::*_callback)();
    uint8_t _bit;
    std::vector<Entry> _entries;
    std::vector<Entry> _joining;
};

}  // namespace Engine
