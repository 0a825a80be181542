/*
 * Turns JSON nodes into C++ values, with one `ReadField` overload per kind of field. The templates
 * keep what depends on the field's type and leave the lookups to the plain functions in `Detail`.
 * Containers read their parts through `ReadField` again, so the overloads nest. `Fields::Visit`
 * holds back a field that is null, but a null inside a list does get here.
 */
#pragma once

// The definitions of the `ReadField` templates; include engine/content/fields.h instead.

#include "engine/content/fields.h"

namespace Engine {
namespace Detail {

/// A listener bound in content. `call` is given the event's first argument.
struct BoundListener {
    LifeToken owner;
    std::function<void(const void* argument)> call;
};

size_t ReadEnumIndex(const Node& node, std::span<const std::string_view> names);
std::string ReadAssetId(const Node& node, const AssetKind& kind);
SceneObject& ReadObject(const Node& node);
Component& ReadComponent(const Node& node, const TypeInfo& type, bool (*fits)(Component&));
DataAsset& ReadDataAsset(const Node& node);
std::unique_ptr<Described> CreateDescribed(const Node& type);
std::vector<BoundListener> ReadListeners(const Node& node, const TypeInfo* argumentType);
[[noreturn]] void FailWrongType(const Node& node, const TypeInfo& expected);

template <class T>
std::unique_ptr<T> CreateNamedType(const Node& object) {
    std::unique_ptr<Described> made = CreateDescribed(object.Require("type"));
    // Tested while `made` still owns the object, so that a failure frees it. `T` may be an
    // interface apart from `Described`, hence the dynamic casts.
    if (!dynamic_cast<T*>(made.get())) FailWrongType(object.Require("type"), TypeOf<T>());
    return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

}  // namespace Detail

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const Node& node, Enum& value) {
    // The index is cast as it is, so the enumerators must count up from 0 in the order of
    // `EnumNames`.
    value = static_cast<Enum>(Detail::ReadEnumIndex(node, EnumNames<Enum>));
}

template <const AssetKind& Kind>
void ReadField(const Node& node, AssetId<Kind>& value) {
    value = AssetId<Kind>(Detail::ReadAssetId(node, Kind));
}

template <class T>
void ReadField(const Node& node, Ref<T>& value) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        value = Detail::ReadObject(node);
    } else if constexpr (std::derived_from<T, DataAsset>) {
        // A wrong type casts to null, which leaves `value` empty for the test below.
        value = dynamic_cast<T*>(&Detail::ReadDataAsset(node));
        if (!value) Detail::FailWrongType(node, TypeOf<T>());
    } else {
        const auto fits = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = dynamic_cast<T*>(&Detail::ReadComponent(node, TypeOf<T>(), fits));
    }
}

template <class T>
void ReadField(const Node& node, std::unique_ptr<T>& value) {
    value = Detail::CreateNamedType<T>(node);
    // One node gives both the type and the fields, so "type" has to be reserved.
    Fields::Load(dynamic_cast<Described&>(*value), {&node, 1}, {"type"});
}

template <class T>
void ReadField(const Node& node, std::shared_ptr<T>& value) {
    std::unique_ptr<T> made;
    ReadField(node, made);
    value = std::move(made);
}

template <class T>
void ReadField(const Node& node, std::optional<T>& value) {
    ReadField(node, value.emplace());
}

template <class T>
void ReadField(const Node& node, std::vector<T>& value) {
    // The list replaces what was there, defaults included; nothing is merged.
    value.clear();
    for (const Node& element : node.Elements()) {
        T read{};
        ReadField(element, read);
        value.push_back(std::move(read));
    }
}

template <class T, class Less>
void ReadField(const Node& node, std::map<std::string, T, Less>& value) {
    value.clear();
    for (size_t i = 0; i < node.Size(); ++i) ReadField(node[i], value[std::string(node.KeyAt(i))]);
}

// Adds to the listeners already present, unlike the containers above, which start empty.
template <class... Args>
void ReadField(const Node& node, Event<Args...>& value) {
    // The null at the end takes the place of the first type when the event has no arguments.
    const TypeInfo* const types[] = {&TypeOf<Args>()..., nullptr};
    for (Detail::BoundListener& listener : Detail::ReadListeners(node, types[0])) {
        value.Subscribe(listener.owner, [call = std::move(listener.call)](Args... args) {
            // Only the first argument is handed on, by address, so a listener may use it only
            // during the call.
            const void* const arguments[] = {&args..., nullptr};
            call(arguments[0]);
        });
    }
}

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
// Read in place, so fields that the node leaves out keep their values.
void ReadField(const Node& node, T& value) {
    Fields::Load(value, {&node, 1});
}

}  // namespace Engine
