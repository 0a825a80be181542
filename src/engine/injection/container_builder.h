#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/lifetime.h"
#include "engine/injection/resolver.h"

namespace Engine {

class Container;

/// A service with one of the next two is made when its container is built, and called after the components.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

/// Called when the scope ends, latest made first, while every service still exists.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

namespace Detail {

/// A service with its type erased.
struct ServiceInstance {
    void* object = nullptr;
    std::shared_ptr<void> ownership;
    const Tracked* tracked = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
};

struct ServiceEntry {
    struct Face {
        const TypeInfo* type;
        void* (*cast)(void* object);
    };

    std::vector<Face> faces;
    std::function<ServiceInstance(Container&)> create;
    void (*inject)(void* object, Resolver& resolver) = nullptr;
    bool isEager = false;
    bool hasChosenFaces = false;
    void* object = nullptr;
    LifeToken life = LifeToken::Forever();
};

template <class Wanted, class T>
Wanted* AsA([[maybe_unused]] T* object) {
    if constexpr (std::is_convertible_v<T*, Wanted*>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Wanted*>(object);
    } else {
        return nullptr;
    }
}

}  // namespace Detail

/// Chooses the types that a service answers to. Until `As` is called that is its own type.
template <class T>
class Registration {
public:
    explicit Registration(Detail::ServiceEntry& entry) : _entry(entry) { _entry.faces = {FaceOf<T>()}; }

    /// List `T` too if it should stay resolvable as itself.
    template <class... Interfaces>
    Registration& As() {
        if (!std::exchange(_entry.hasChosenFaces, true)) _entry.faces.clear();
        (_entry.faces.push_back(FaceOf<Interfaces>()), ...);
        return *this;
    }

private:
    template <class Interface>
    static Detail::ServiceEntry::Face FaceOf() {
        return {&TypeOf<Interface>(), [](void* object) -> void* {
                    Interface* face = static_cast<T*>(object);
                    return face;
                }};
    }

    Detail::ServiceEntry& _entry;
};

/// Collects the registrations of one scope.
class ContainerBuilder {
public:
    /// A singleton that the container makes on first request, injects and owns.
    template <class T>
    Registration<T> Register() {
        return RegisterFactory<T>([](Container&) { return std::make_unique<T>(); });
    }

    /// The same, made by `factory`.
    template <class T>
    Registration<T> RegisterFactory(std::function<std::unique_ptr<T>(Container&)> factory) {
        Detail::ServiceEntry& entry = NewEntry();
        entry.isEager = std::is_base_of_v<ITickable, T> || std::is_base_of_v<ILateTickable, T>;
        entry.inject = [](void* object, Resolver& resolver) { InjectInto(*static_cast<T*>(object), resolver); };
        entry.create = [factory = std::move(factory)](Container& container) {
            const std::shared_ptr<T> made = factory(container);
            T* object = made.get();
            return Detail::ServiceInstance{object,
                                           made,
                                           Detail::AsA<Tracked>(object),
                                           Detail::AsA<ITickable>(object),
                                           Detail::AsA<ILateTickable>(object),
                                           Detail::AsA<IDisposable>(object)};
        };
        return Registration<T>(entry);
    }

    /// Something that another owns, injects and ticks. A scene object is no longer resolved once destroyed.
    template <class T>
    Registration<T> RegisterInstance(T& instance) {
        Detail::ServiceEntry& entry = NewEntry();
        entry.object = &instance;
        if (const Tracked* tracked = Detail::AsA<Tracked>(&instance)) entry.life = tracked;
        return Registration<T>(entry);
    }

private:
    friend class Container;
    Detail::ServiceEntry& NewEntry() { return *_entries.emplace_back(std::make_unique<Detail::ServiceEntry>()); }

    std::vector<std::unique_ptr<Detail::ServiceEntry>> _entries;
};

}  // namespace Engine
