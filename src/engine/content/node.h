#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;
class SceneObject;
struct Scope;

/// Wrong content. The message starts with the file and the JSON path.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a content file, with "$" expressions already worked out. It lives only while that content is loaded.
/// Every accessor throws a `ContentError` for a value of another type.
class Node {
public:
    /// `owner` is the object that relative paths in the value start from.
    Node(const Json& json, const Scope& scope, SceneObject* owner = nullptr);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    int64_t AsInt64() const;
    int AsInt() const;
    std::string AsString() const;

    /// The number of elements of a list, or of members of an object.
    size_t Size() const;
    /// An element of a list, or the value of an object's member.
    Node operator[](size_t index) const;
    std::string_view KeyAt(size_t index) const;
    /// The elements of a list.
    std::vector<Node> Elements() const;
    std::optional<Node> Find(std::string_view key) const;
    Node Require(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view message) const;

    const Json& Raw() const { return *_json; }
    const Scope& GetScope() const { return *_scope; }
    SceneObject* Owner() const { return _owner; }
    Node WithOwner(SceneObject* owner) const;

private:
    friend class Expression;
    Node(const Json& json, const Scope& scope, double computed) : _json(&json), _scope(&scope), _computed(computed) {}

    const Json* _json;
    const Scope* _scope;
    SceneObject* _owner = nullptr;
    std::optional<double> _computed;
};

}  // namespace Engine
