#pragma once

#include "engine/base/event.h"

namespace Engine {

/// A value that tells its subscribers when it changes.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (!(value == _value)) SetAndNotify(std::move(value));
    }

    /// Notifies even when the value is the same.
    void SetAndNotify(T value) {
        _value = value;
        _changed.Raise(value);
    }

    /// Calls `handler` with the value now, and then with each change until `owner` dies.
    void Subscribe(LifeToken owner, const std::function<void(const T&)>& handler) const {
        _changed.Subscribe(owner, handler);
        handler(T(_value));
    }

    /// The changes alone, without the present value.
    Event<const T&>& Changed() const { return _changed; }

private:
    T _value;
    mutable Event<const T&> _changed;
};

}  // namespace Engine
