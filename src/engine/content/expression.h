#pragma once

#include "engine/content/node.h"

namespace Engine {

/// Works out the "$..." values of content: a parameter, a part of one, or arithmetic on them (docs/CONTENT.md).
class Expression {
public:
    static bool IsOne(std::string_view text) { return text.size() > 1 && text[0] == '$' && text[1] != '{'; }
    /// `source` is the JSON string that holds `text`.
    static Node Evaluate(std::string_view text, const Json& source, const Scope& scope);
    /// The string `source` with each "${...}" replaced by its value.
    static std::string Interpolate(const Json& source, const Scope& scope);

private:
    Expression(std::string_view text, const Json& source, const Scope& scope)
        : _rest(text), _source(source), _scope(scope) {}

    Node Choice();
    Node Comparison();
    Node Sum();
    Node Product();
    Node Unary();
    Node Selection();
    Node Primary();
    Node Call(std::string_view function);
    Node Lookup(std::string_view name) const;

    Node Number(double value) const;
    char Peek();
    bool Take(std::string_view token);
    void Expect(std::string_view token);
    std::string_view TakeName();
    [[noreturn]] void Fail(std::string_view message) const;

    std::string_view _rest;
    const Json& _source;
    const Scope& _scope;
};

}  // namespace Engine
