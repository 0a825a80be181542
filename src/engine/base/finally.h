#pragma once

#include <utility>

namespace Engine {

/// Runs an action however its scope is left, the cancellation of a task included. The action must not throw.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    ~Finally() { _action(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action _action;
};

}  // namespace Engine
