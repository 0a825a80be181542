#pragma once

#include <vector>

namespace Engine {

/// The enabled components of one kind, oldest first: `Shared<ActiveList<T>>()`.
template <class T>
class ActiveList {
public:
    void Add(T& component) { _components.push_back(&component); }
    void Remove(T& component) { std::erase(_components, &component); }
    const std::vector<T*>& All() const { return _components; }

private:
    std::vector<T*> _components;
};

}  // namespace Engine
