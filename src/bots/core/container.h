#pragma once

#include "bots/utils/composite_disposable.h"

namespace Cragspire::BotSystem {

/// A bot's registry of single objects, each under a type. An entry may be empty, and one that a scene owns empties
/// when that is destroyed.
class Container final : public IDisposable, public Tracked {
public:
    /// Disposing it takes out, and disposes, whatever is then registered under the type.
    using Handle = std::shared_ptr<IDisposable>;

    /// For an object that another owns. Each form throws when `T` is taken.
    template <class T>
    Handle Register(std::type_identity_t<T>* instance) {
        const Tracked* tracked = Detail::AsA<Tracked>(instance);
        return Add({&TypeOf<T>(), instance, nullptr, tracked ? LifeToken(tracked) : LifeToken::Forever(),
                    Detail::AsA<IDisposable>(instance)});
    }
    template <class T>
    Handle Register(std::shared_ptr<std::type_identity_t<T>> instance) {
        return Add(
            {&TypeOf<T>(), instance.get(), instance, LifeToken::Forever(), Detail::AsA<IDisposable>(instance.get())});
    }
    /// Throws when the component is no `T`.
    template <class T>
    Handle RegisterAs(Component& instance) {
        return Register<T>(&dynamic_cast<T&>(instance));
    }

    /// Null for an empty entry; throws when there is none.
    template <class T>
    T* Resolve() const {
        if (!Contains<T>()) ThrowMissing(TypeOf<T>());
        return TryResolve<T>();
    }
    template <class T>
    T* TryResolve() const {
        const Entry* entry = Find(TypeOf<T>());
        return entry && entry->life.IsAlive() ? static_cast<T*>(entry->object) : nullptr;
    }
    /// Waits until `T` is registered.
    template <class T>
    Task<T*> ResolveAsync() {
        co_await WaitUntil([this] { return Contains<T>(); });
        co_return Resolve<T>();
    }

    template <class T>
    bool Contains() const {
        return Find(TypeOf<T>()) != nullptr;
    }
    /// Takes the entry out without disposing it.
    template <class T>
    void Release() {
        Take(TypeOf<T>());
    }

    /// Later registrations add their handles to `disposables`, which must outlive this.
    void LinkDisposable(CompositeDisposable& disposables) { _linkedDisposable = &disposables; }
    void Dispose() override;

private:
    class DisposableHolder;

    struct Entry {
        const TypeInfo* type = nullptr;
        void* object = nullptr;
        std::shared_ptr<void> ownership;
        LifeToken life;
        IDisposable* disposable = nullptr;

        void Dispose() const {
            if (disposable && life.IsAlive()) disposable->Dispose();
        }
    };

    [[noreturn]] static void ThrowMissing(const TypeInfo& type);
    Handle Add(Entry entry);
    Entry Take(const TypeInfo& type);
    const Entry* Find(const TypeInfo& type) const {
        const auto entry = std::ranges::find(_data, &type, &Entry::type);
        return entry != _data.end() ? &*entry : nullptr;
    }

    std::vector<Entry> _data;
    CompositeDisposable* _linkedDisposable = nullptr;
};

}  // namespace Cragspire::BotSystem
