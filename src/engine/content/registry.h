#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// The types that content can name: components, data assets and plain polymorphic objects.
class Registry {
public:
    struct Entry {
        std::unique_ptr<Described> (*create)();
        const ComponentType* component;  ///< Null unless it is one.
    };

    /// `name` is the class's own; qualify it only to tell two classes apart. Throws when it is taken.
    template <std::derived_from<Described> T>
    void Add(std::string_view name) {
        Entry entry{[]() -> std::unique_ptr<Described> { return std::make_unique<T>(); }, nullptr};
        if constexpr (std::derived_from<T, Component>) entry.component = &ComponentTypeOf<T>;
        Insert(name, entry);
    }

    /// Registers a class under its own name, without the namespace.
    template <std::derived_from<Described>... Types>
    void AddAll() {
        (Add<Types>(TypeOf<Types>().name.substr(TypeOf<Types>().name.rfind(':') + 1)), ...);
    }

    const Entry* Find(std::string_view name) const;
    const std::map<std::string, Entry, std::less<>>& Entries() const { return _entries; }

private:
    void Insert(std::string_view name, Entry entry);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
