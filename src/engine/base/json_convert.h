#pragma once

// How values are stored as JSON. To add a type, declare `Json ToJson(const T&)` and `void FromJson(const Json&, T&)`
// in that type's namespace. `FromJson` throws a `JsonError` for a value of another type.

#include <concepts>
#include <type_traits>

#include "engine/base/json.h"

namespace Engine {

template <class T>
    requires std::constructible_from<Json, const T&> && (!std::is_enum_v<T>)
Json ToJson(const T& value) {
    return Json(value);
}

inline void FromJson(const Json& json, Json& value) {
    value = json;
}
inline void FromJson(const Json& json, bool& value) {
    value = json.AsBool();
}
inline void FromJson(const Json& json, int& value) {
    value = json.AsInt();
}
inline void FromJson(const Json& json, int64_t& value) {
    value = json.AsInt64();
}
inline void FromJson(const Json& json, float& value) {
    value = json.AsFloat();
}
inline void FromJson(const Json& json, double& value) {
    value = json.AsDouble();
}
inline void FromJson(const Json& json, std::string& value) {
    value = json.IsNull() ? std::string() : json.AsString();
}

template <class Enum>
    requires std::is_enum_v<Enum>
Json ToJson(Enum value) {
    return static_cast<int>(value);
}

template <class Enum>
    requires std::is_enum_v<Enum>
void FromJson(const Json& json, Enum& value) {
    value = static_cast<Enum>(json.AsInt());
}

template <class T>
    requires(!std::same_as<T, Json> && !std::same_as<T, Json::Member>)
Json ToJson(const std::vector<T>& values) {
    Json::Array array;
    for (const T& value : values) array.push_back(ToJson(value));
    return array;
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& element : json.AsArray()) {
        T value{};
        FromJson(element, value);
        values.push_back(std::move(value));
    }
}

/// Reads a record's member. One that is missing keeps its value.
template <class T>
void ReadMember(const Json& record, std::string_view key, T& value) {
    if (!record.IsObject()) throw JsonError("expected an object");
    if (const Json* member = record.Find(key)) FromJson(*member, value);
}

}  // namespace Engine
