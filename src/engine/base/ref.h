#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/base/lifetime.h"
#include "engine/base/type_info.h"

namespace Engine {
namespace Detail {

[[noreturn]] inline void ThrowEmptyRef(const TypeInfo& type) {
    throw std::logic_error(std::string(type.name) + " is missing or was destroyed");
}

}  // namespace Detail

/// A weak handle: it tests false once its target is destroyed, and using it then throws instead of crashing.
/// `T` is a `Tracked` class, or an interface that such a class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target), _life(target ? LifeOf(*target) : LifeToken()) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _target(other.Get()), _life(other.Life()) {}

    /// The target, or null.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    LifeToken Life() const { return _life; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) Detail::ThrowEmptyRef(TypeOf<T>());
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static LifeToken LifeOf(T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.Tracked::Token();
        } else {
            return dynamic_cast<const Tracked&>(target).Token();
        }
    }

    T* _target = nullptr;
    LifeToken _life;
};

}  // namespace Engine
