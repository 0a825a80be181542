/*
 * Gives typed access to a JSON value and reports content errors with their place. The constructor
 * works out an expression, and the methods that go down to elements or members build new nodes
 * through it, handing on scope and owner, so callers meet results rather than expressions. A node
 * only points to its JSON and scope, so both must outlive it.
 */
#include "engine/content/node.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/content/expression.h"
#include "engine/content/scope.h"

namespace Engine {

Node::Node(const Json& json, const Scope& scope, SceneObject* owner) : _json(&json), _scope(&scope) {
    if (json.IsString() && Expression::IsOne(json.AsString()))
        *this = Expression::Evaluate(std::string_view(json.AsString()).substr(1), json, scope);
    // Set after the evaluation, which replaces the whole node, its owner included.
    _owner = owner;
}

bool Node::IsNull() const {
    return _json->IsNull();
}
bool Node::IsBool() const {
    return _json->IsBool();
}
bool Node::IsNumber() const {
    return _computed || _json->IsNumber();
}
bool Node::IsString() const {
    // A computed number may still point to the text of its expression, and that text must not pass
    // for the value.
    return !_computed && _json->IsString();
}
bool Node::IsArray() const {
    return _json->IsArray();
}
bool Node::IsObject() const {
    return _json->IsObject();
}

bool Node::AsBool() const {
    if (_computed) return *_computed != 0;
    if (!IsBool()) Fail("expected true or false");
    return _json->AsBool();
}

double Node::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return _computed ? *_computed : _json->AsDouble();
}

int64_t Node::AsInt64() const {
    if (_json->IsInteger()) return _json->AsInt64();
    // Refuses a computed 2.5 but takes 3.0. NaN differs from its own floor and infinity exceeds
    // the limit, so both fail too. The limit also keeps the cast within 64 bits.
    if (!_computed || *_computed != std::floor(*_computed) || std::abs(*_computed) > 1e18)
        Fail("expected a whole number");
    return static_cast<int64_t>(*_computed);
}

int Node::AsInt() const {
    if (!std::in_range<int>(AsInt64())) Fail("the number is out of range");
    return static_cast<int>(AsInt64());
}

std::string Node::AsString() const {
    if (!IsString()) Fail("expected a text");
    return Expression::Interpolate(*_json, *_scope);
}

size_t Node::Size() const {
    if (!IsArray() && !IsObject()) Fail("expected a list or an object");
    return IsArray() ? _json->AsArray().size() : _json->AsObject().size();
}

Node Node::operator[](size_t index) const {
    // Index 2 in a list of 2 reports that at least 3 values are expected.
    if (index >= Size()) Fail(fmt::format("expected at least {} values", index + 1));
    return {IsArray() ? _json->AsArray()[index] : _json->AsObject()[index].value, *_scope, _owner};
}

std::string_view Node::KeyAt(size_t index) const {
    if (!IsObject()) Fail("expected an object");
    return _json->AsObject().at(index).key;
}

std::vector<Node> Node::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Node> elements;
    elements.reserve(Size());
    for (const Json& element : _json->AsArray()) elements.emplace_back(element, *_scope, _owner);
    return elements;
}

std::optional<Node> Node::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const Json* member = _json->Find(key);
    // A missing key gives nullopt, while a key written as null gives a node whose `IsNull` is
    // true.
    return member ? std::optional(Node(*member, *_scope, _owner)) : std::nullopt;
}

Node Node::Require(std::string_view key) const {
    const std::optional<Node> member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Node Node::WithOwner(SceneObject* owner) const {
    Node copy = *this;
    copy._owner = owner;
    return copy;
}

void Node::Fail(std::string_view message) const {
    // The value is located in the scope's document, so a node's scope and JSON have to belong
    // together.
    throw ContentError(fmt::format("{}: {}", _scope->document->Locate(*_json), message));
}

}  // namespace Engine
