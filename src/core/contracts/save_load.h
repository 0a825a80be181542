#pragma once

#include <set>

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
    }

    /// False, with `data` at its type's default, when the key is missing or unreadable; the latter is logged, once a
    /// key, since some callers ask every frame.
    template <class T>
    bool TryLoad(std::string_view key, T& data) const {
        data = T{};
        try {
            using Engine::FromJson;
            const Json* stored = Find(key);
            if (stored && !stored->IsNull()) FromJson(*stored, data);
            return stored != nullptr;
        } catch (const std::exception& error) {
            if (_reportedKeys.emplace(key).second) Log::Error("Failed to load {}: {}", key, error.what());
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
    mutable std::set<std::string, std::less<>> _reportedKeys;  ///< Whose text was found unreadable.
};

}  // namespace Cragspire::Save
