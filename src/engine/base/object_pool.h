#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// Keeps released scene things for reuse. Those that their scene destroyed meanwhile are never handed out.
template <class T>
class ObjectPool {
public:
    struct Policy {
        std::function<T&()> create;
        std::function<void(T&)> onGet;      ///< Optional.
        std::function<void(T&)> onRelease;  ///< Optional.
        std::function<void(T&)> destroy;    ///< Optional; given what is released into a full pool.
        size_t maxSize = 10000;
    };

    explicit ObjectPool(Policy policy) : _policy(std::move(policy)) {}

    T& Get() {
        T* item = nullptr;
        for (; !item && !_idle.empty(); _idle.pop_back()) item = _idle.back().Get();
        if (!item) item = &_policy.create();
        if (_policy.onGet) _policy.onGet(*item);
        return *item;
    }

    void Release(T& item) {
        if (std::find(_idle.begin(), _idle.end(), &item) != _idle.end()) {
            throw std::logic_error("An object was released to its pool twice");
        }
        if (_policy.onRelease) _policy.onRelease(item);
        if (_idle.size() < _policy.maxSize) {
            _idle.emplace_back(item);
        } else if (_policy.destroy) {
            _policy.destroy(item);
        }
    }

    /// Destroys the idle items; those that are out are not affected.
    void Clear() {
        for (const Ref<T>& item : std::exchange(_idle, {})) {
            if (item && _policy.destroy) _policy.destroy(*item);
        }
    }

private:
    Policy _policy;
    std::vector<Ref<T>> _idle;
};

}  // namespace Engine
