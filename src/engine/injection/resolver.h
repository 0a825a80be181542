#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/type_info.h"

namespace Engine {

struct InjectionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Answers requests for services by type.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// The latest registration under `T`, or null.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(FindService(TypeOf<T>()));
    }

    /// Throws an `InjectionError` that names the service and `asker` when there is none.
    template <class T>
    T& Resolve(std::string_view asker = "a caller") {
        if (T* service = TryResolve<T>()) return *service;
        ThrowMissing(TypeOf<T>(), asker);
    }

    /// Every registration under `T` in order, those of the parent scope first.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* service : FindServices(TypeOf<T>())) all.push_back(static_cast<T*>(service));
        return all;
    }

    virtual void* FindService(const TypeInfo& type) = 0;
    virtual std::vector<void*> FindServices(const TypeInfo& type) = 0;
    [[noreturn]] static void ThrowMissing(const TypeInfo& type, std::string_view asker);
};

namespace Detail {

template <class Parameter>
struct Injected;

template <class T>
struct Injected<T&> {
    static T& From(Resolver& resolver, std::string_view asker) { return resolver.Resolve<T>(asker); }
};

template <class T>
struct Injected<T*> {
    static T* From(Resolver& resolver, std::string_view) { return resolver.TryResolve<T>(); }
};

template <class T>
struct Injected<std::vector<T*>> {
    static std::vector<T*> From(Resolver& resolver, std::string_view) { return resolver.ResolveAll<T>(); }
};

template <class T>
struct Injected<const std::vector<T*>&> : Injected<std::vector<T*>> {};

template <class T, class Class, class... Parameters>
void CallConstruct(T& target, void (Class::*construct)(Parameters...), [[maybe_unused]] Resolver& resolver) {
    // Braces resolve the arguments left to right, which decides the order in which lazy services are made.
    struct InOrder {
        InOrder(T& object, void (Class::*method)(Parameters...), Parameters... services) {
            (object.*method)(services...);
        }
    };
    InOrder{target, construct, Injected<Parameters>::From(resolver, TypeOf<T>().name)...};
}

}  // namespace Detail

/// Calls the public `Construct` of `target`, if it has one. A parameter `T&` is a required service, `T*` an optional
/// one and `std::vector<T*>` all of them. A class whose `Construct` is called by someone else declares
/// `static constexpr bool ConstructedByOwner = true`.
template <class T>
void InjectInto([[maybe_unused]] T& target, [[maybe_unused]] Resolver& resolver) {
    if constexpr (requires { &T::Construct; } && !requires { T::ConstructedByOwner; }) {
        Detail::CallConstruct(target, &T::Construct, resolver);
    }
}

}  // namespace Engine
