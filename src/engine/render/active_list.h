#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The enabled components of one kind, oldest first: `Shared<ActiveList<T>>()`.
template <class T>
class ActiveList {
public:
    void Add(T& component) {
        _components.push_back(&component);
        ++_changes;
    }
    void Remove(T& component) {
        std::erase(_components, &component);
        ++_changes;
    }
    const std::vector<T*>& All() const { return _components; }
    /// Counts the additions and removals, for those who keep something made from the list.
    uint64_t Changes() const { return _changes; }

private:
    std::vector<T*> _components;
    uint64_t _changes = 0;
};

}  // namespace Engine
