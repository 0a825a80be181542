#pragma once

#include "core/game.h"
#include "engine/base/json.h"

namespace Cragspire::Services {

/// The values of one remote parameter. They may arrive late or never; until then every key gives its default.
/// Nothing is converted: read a flag as `bool`, a whole number as `int64_t`, a fraction as `double`, a text as
/// `std::string`. A value of another type is logged and counts as missing.
class IRemoteData {
public:
    /// May be raised more than once.
    Event<> OnDataComplete;

    virtual ~IRemoteData() = default;
    virtual bool IsInit() const = 0;

    template <class T>
    bool TryGetData(std::string_view key, T& data, std::type_identity_t<T> defaultData) const {
        data = std::move(defaultData);
        const Json* value = Find(key);
        if (!value) return false;
        if (Take(*value, data)) return true;
        Log::Error("The remote value {} is {}, which is no {}", key, value->Dump(), TypeOf<T>().name);
        return false;
    }

    template <class T>
    T GetData(std::string_view key, T defaultData) const {
        T data;
        TryGetData(key, data, std::move(defaultData));
        return data;
    }

protected:
    virtual const Json* Find(std::string_view key) const = 0;

private:
    static bool Take(const Json& value, bool& data) { return value.IsBool() && (data = value.AsBool(), true); }
    static bool Take(const Json& value, int64_t& data) { return value.IsInteger() && (data = value.AsInt64(), true); }
    static bool Take(const Json& value, double& data) {
        return value.IsNumber() && !value.IsInteger() && (data = value.AsDouble(), true);
    }
    static bool Take(const Json& value, std::optional<std::string>& data) {
        if (value.IsNull()) data.reset();
        if (value.IsString()) data = value.AsString();
        return value.IsNull() || value.IsString();
    }
    static bool Take(const Json& value, std::string& data) {
        return value.IsString() && (data = value.AsString(), true);
    }
};

/// The values of the A-B tests.
class IRemoteTestData : public virtual IRemoteData {};

}  // namespace Cragspire::Services
