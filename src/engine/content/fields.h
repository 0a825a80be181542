#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "engine/base/enum_names.h"
#include "engine/content/asset_id.h"
#include "engine/content/node.h"
#include "engine/maths/color.h"
#include "engine/maths/curve.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Fields;

// How each type of field is read. To add a type, declare another `ReadField` in that type's namespace.

void ReadField(const Node& node, bool& value);
void ReadField(const Node& node, int& value);
void ReadField(const Node& node, int64_t& value);
void ReadField(const Node& node, float& value);
void ReadField(const Node& node, double& value);
void ReadField(const Node& node, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadField(const Node& node, Vec2& value);
void ReadField(const Node& node, Vec3& value);
void ReadField(const Node& node, Vec4& value);
/// Euler angles.
void ReadField(const Node& node, Quat& value);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
void ReadField(const Node& node, Color& value);
/// A list of [time, value] or [time, value, slope].
void ReadField(const Node& node, Curve& value);
void ReadField(const Node& node, LayerMask& value);
/// A scoped enumeration, by the name of its value.
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const Node& node, Enum& value);
template <const AssetKind& Kind>
void ReadField(const Node& node, AssetId<Kind>& value);
/// A path to an object or a component ("../Door", "/Level:LevelInit"), or the id of a data asset.
template <class T>
void ReadField(const Node& node, Ref<T>& value);
/// An object whose "type" names a registered class.
template <class T>
void ReadField(const Node& node, std::unique_ptr<T>& value);
template <class T>
void ReadField(const Node& node, std::shared_ptr<T>& value);
template <class T>
void ReadField(const Node& node, std::optional<T>& value);
template <class T>
void ReadField(const Node& node, std::vector<T>& value);
template <class T, class Less>
void ReadField(const Node& node, std::map<std::string, T, Less>& value);
/// Listeners: one or a list of {"target": path, "call": operation, "argument": constant}.
template <class... Args>
void ReadField(const Node& node, Event<Args...>& value);
/// A record: any class with a `Describe`.
template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
void ReadField(const Node& node, T& value);

/// Something that a scene event can call, with no argument or one.
struct Operation {
    const TypeInfo* parameter = nullptr;
    std::function<void(const void* argument)> call;
    /// Null when the parameter cannot be written in content.
    std::shared_ptr<const void> (*readConstant)(const Node& node) = nullptr;
};

/// What `Describe` lists its fields and operations to.
class Fields {
public:
    /// A field that keeps its default when content leaves it out or gives null.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, &value, &ReadErased<T>, TypeOf<T>(), false);
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        Visit(name, &value, &ReadErased<T>, TypeOf<T>(), true);
    }

    /// Reports the field `name`, which was listed before, unless its value `isValid`.
    void Check(std::string_view name, bool isValid, std::string_view message) const;

    /// A component's required service, filled in before its `Construct`. Handy in a base class.
    template <class T>
    void Inject(T*& service) {
        if (_resolver) service = &_resolver->Resolve<T>(_subject);
    }
    template <class T>
    void Inject(Ref<T>& service) {
        if (_resolver) service = _resolver->Resolve<T>(_subject);
    }

    /// Lets scene events call `action`, which takes no argument or one.
    template <class Action>
    void Operation(std::string_view name, Action action) {
        if (WantsOperation(name)) _operation = Erase(std::function(std::move(action)));
    }
    template <class Self, class Class, class Result, class... Parameters>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameters...)) {
        Operation(name, [self, method](Parameters... arguments) { (self->*method)(arguments...); });
    }
    template <class Self, class Class, class Result, class... Parameters>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameters...) const) {
        Operation(name, [self, method](Parameters... arguments) { (self->*method)(arguments...); });
    }

    // The uses of the list.

    /// Reads `layers`, of which a later one overrides an earlier. A member that is neither a field nor `reserved`
    /// is an error.
    template <class T>
    static void Load(T& target, std::span<const Node> layers, std::initializer_list<std::string_view> reserved = {}) {
        Fields fields;
        fields.BeginLoad(layers, reserved);
        target.Describe(fields);
        fields.RejectUnknownMembers();
    }
    static void InjectFields(Described& target, std::string_view typeName, Resolver& resolver);
    static std::optional<Engine::Operation> FindOperation(Described& target, std::string_view name);
    /// One line for each field and operation.
    static std::vector<std::string> Document(Described& target);

private:
    using Reader = void (*)(const Node& node, void* value);

    Fields() = default;

    template <class T>
    static void ReadErased(const Node& node, void* value) {
        ReadField(node, *static_cast<T*>(value));
    }

    template <class Result>
    static Engine::Operation Erase(std::function<Result()> action) {
        return {.call = [action](const void*) { action(); }};
    }

    template <class Result, class Parameter>
    static Engine::Operation Erase(std::function<Result(Parameter)> action) {
        using Value = std::remove_cvref_t<Parameter>;
        Engine::Operation operation{&TypeOf<Value>(), [action](const void* argument) {
                                        action(*static_cast<Value*>(const_cast<void*>(argument)));
                                    }};
        if constexpr (!std::is_same_v<Parameter, Value&> && !std::is_pointer_v<Value>) {
            operation.readConstant = [](const Node& node) -> std::shared_ptr<const void> {
                auto constant = std::make_shared<Value>();
                ReadField(node, *constant);
                return constant;
            };
        }
        return operation;
    }

    void BeginLoad(std::span<const Node> layers, std::initializer_list<std::string_view> reserved);
    void Visit(std::string_view name, void* value, Reader read, const TypeInfo& type, bool isRequired);
    std::optional<Node> FindValue(std::string_view name) const;
    void RejectUnknownMembers() const;
    bool WantsOperation(std::string_view name);

    std::span<const Node> _layers;
    std::vector<std::string_view> _names;
    Resolver* _resolver = nullptr;
    std::string_view _subject;  ///< The type being injected, or the operation looked for.
    std::optional<Engine::Operation> _operation;
    std::vector<std::string>* _documentation = nullptr;
};

}  // namespace Engine

#include "engine/content/field_readers.h"
