#pragma once

#include <map>
#include <vector>

#include "core/contracts/load_condition.h"
#include "engine/base/json_convert.h"

namespace Cragspire::Save {

/// The one store of everything that lasts between runs. It is ready by the time it is injected.
/// Values convert as in engine/base/json_convert.h. Loading a number or a flag allocates nothing.
class ISaveLoad : public Scene::ILoadCondition {
public:
    /// Raised just before each write: holders of live state save it now.
    Event<> OnWantToSave;

    /// In memory only, until the next write.
    template <class T>
    void Save(std::string_view key, const T& data) {
        using Engine::ToJson;
        Store(key, ToJson(data));
        if (const auto failed = _failures.find(key); failed != _failures.end()) _failures.erase(failed);
    }

    /// False, with `data` at its type's default, when the key is missing or unreadable; the latter is logged once.
    /// Some callers ask every frame: once a key has failed as a type, asking again costs nothing until it is saved.
    template <class T>
    bool TryLoad(std::string_view key, T& data) const {
        data = T{};
        if (HasFailed(key, TypeTag<T>())) return false;
        try {
            using Engine::FromJson;
            const Json* stored = Find(key);
            if (stored && !stored->IsNull()) FromJson(*stored, data);
            return stored != nullptr;
        } catch (const std::exception& error) {
            if (!HasFailed(key)) Log::Error("Failed to load {}: {}", key, error.what());
            _failures[std::string(key)].push_back(TypeTag<T>());
            data = T{};
            return false;
        }
    }

    template <class T>
    T Load(std::string_view key, T fallback = {}) const {
        T data;
        return TryLoad(key, data) ? data : fallback;
    }

    /// Asks for a write at the end of this frame.
    virtual void Push() = 0;

protected:
    virtual void Store(std::string_view key, Json value) = 0;
    /// Null when the key is missing. Throws when its text is not JSON.
    virtual const Json* Find(std::string_view key) const = 0;

private:
    /// One address for each type.
    template <class T>
    static const void* TypeTag() {
        static constexpr char tag = 0;
        return &tag;
    }

    bool HasFailed(std::string_view key, const void* type = nullptr) const {
        const auto failed = _failures.find(key);
        return failed != _failures.end() && (!type || std::ranges::find(failed->second, type) != failed->second.end());
    }

    /// The keys whose texts could not be read, with the types they were read as.
    mutable std::map<std::string, std::vector<const void*>, std::less<>> _failures;
};

}  // namespace Cragspire::Save
