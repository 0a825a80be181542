/*
 * Works out expressions by recursive descent, computing each value as it is read, with no tree in
 * between. `Evaluate` starts at `Choice`, and each level calls the next tighter one down to
 * `Primary`, consuming `_rest` from the front. Values travel as nodes, so a string or a list
 * passes through unchanged until an operator asks for a number. Computed numbers go through
 * `Number`, which rejects results that are not finite.
 */
#include "engine/content/expression.h"

#include <cctype>
#include <charconv>
#include <numbers>

#include <fmt/core.h>

#include "engine/base/finally.h"
#include "engine/content/scope.h"
#include "engine/maths/random.h"

namespace Engine {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

/// The same for the same argument, so that scattered scenery stands in the same places at every load.
double Scatter(double seed) {
    // Seeds count in steps of a thousandth: 1.5 seeds with 1500, and 1.5001 does too.
    return Random(static_cast<uint64_t>(std::llround(seed * 1000))).Value();
}

// The result takes the sign of the divisor, unlike that of `std::fmod`: -1 by 4 gives -1 - (-1 *
// 4) = 3. A divisor of 0 gives NaN.
double Modulo(double value, double divisor) {
    return value - std::floor(value / divisor) * divisor;
}

struct ExpressionFunction {
    std::string_view name;
    // At most 3, the room that `Call` has for arguments.
    size_t argumentCount;
    double (*call)(const double* arguments);
};

constexpr ExpressionFunction ExpressionFunctions[] = {
    {"sin", 1, [](const double* a) { return std::sin(a[0] * RadiansPerDegree); }},
    {"cos", 1, [](const double* a) { return std::cos(a[0] * RadiansPerDegree); }},
    {"atan2", 2, [](const double* a) { return std::atan2(a[0], a[1]) / RadiansPerDegree; }},
    {"sqrt", 1, [](const double* a) { return std::sqrt(a[0]); }},
    {"abs", 1, [](const double* a) { return std::abs(a[0]); }},
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"rand", 3, [](const double* a) { return a[1] + (a[2] - a[1]) * Scatter(a[0]); }},
};

}  // namespace

// `text` must come without its leading "$", which no rule of the grammar accepts.
Node Expression::Evaluate(std::string_view text, const Json& source, const Scope& scope) {
    constexpr int MaxDepth = 100;
    static int depth = 0;
    // Stands before the count rises, so that a failure at the limit lowers it again too.
    const Finally leave([] { --depth; });

    Expression expression(text, source, scope);
    if (++depth > MaxDepth) expression.Fail("parameters refer to each other in a circle");
    const Node value = expression.Choice();
    if (expression.Peek() != '\0') expression.Fail(fmt::format("unexpected \"{}\"", expression._rest));
    return value;
}

// With `n` at 1.25, "Speed ${n * 2}" becomes "Speed 2.5". The first "}" ends an expression, and
// inserted text is not searched for further ones.
std::string Expression::Interpolate(const Json& source, const Scope& scope) {
    std::string_view rest = source.AsString();
    std::string text;
    for (size_t open = rest.find("${"); open != std::string_view::npos; open = rest.find("${")) {
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos) Expression(rest, source, scope).Fail("\"${\" is not closed");
        const Node value = Evaluate(rest.substr(open + 2, close - open - 2), source, scope);
        text += rest.substr(0, open);
        text += value.IsNumber() ? fmt::format("{}", value.AsDouble()) : value.AsString();
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

// Both branches are evaluated, as reading and computing are one step, so an error in the branch
// not taken still fails. The second branch is itself a choice, which lets `a ? b : c ? d : e`
// chain.
Node Expression::Choice() {
    const Node condition = Comparison();
    if (!Take("?")) return condition;
    const Node ifTrue = Choice();
    Expect(":");
    const Node ifFalse = Choice();
    // Any string holds, even an empty one, and null does not.
    const bool holds = condition.IsString() || (!condition.IsNull() && condition.AsBool());
    return holds ? ifTrue : ifFalse;
}

// Compares numbers only and gives 1 or 0. Comparisons do not chain: in `1 < 2 < 3` the second "<"
// is left over, and `Evaluate` rejects it.
Node Expression::Comparison() {
    const Node left = Sum();
    if (Take("==")) return Number(left.AsDouble() == Sum().AsDouble());
    if (Take("!=")) return Number(left.AsDouble() != Sum().AsDouble());
    if (Take("<")) return Number(left.AsDouble() < Sum().AsDouble());
    if (Take(">")) return Number(left.AsDouble() > Sum().AsDouble());
    return left;
}

// Folding into `value` groups from the left: 10 - 4 - 3 is 3, not 9.
Node Expression::Sum() {
    for (Node value = Product();;) {
        if (Take("+")) {
            value = Number(value.AsDouble() + Product().AsDouble());
        } else if (Take("-")) {
            value = Number(value.AsDouble() - Product().AsDouble());
        } else {
            return value;
        }
    }
}

Node Expression::Product() {
    for (Node value = Unary();;) {
        if (Take("*")) {
            value = Number(value.AsDouble() * Unary().AsDouble());
        } else if (Take("/")) {
            value = Number(value.AsDouble() / Unary().AsDouble());
        } else if (Take("%")) {
            value = Number(Modulo(value.AsDouble(), Unary().AsDouble()));
        } else {
            return value;
        }
    }
}

Node Expression::Unary() {
    if (Take("-")) return Number(-Unary().AsDouble());
    if (!Take("!")) return Selection();
    const Node value = Unary();
    return Number(value.IsNull() || ((value.IsBool() || value.IsNumber()) && !value.AsBool()));
}

Node Expression::Selection() {
    for (Node value = Primary();;) {
        if (Take(".")) {
            const std::string_view member = TakeName();
            // On a list, a single letter of "xyzw" is a position: `.y` is element 1. On anything
            // else it is an ordinary member name.
            const size_t axis = member.size() == 1 ? std::string_view("xyzw").find(member) : std::string_view::npos;
            value = value.IsArray() && axis != std::string_view::npos ? value[axis] : value.Require(member);
        } else if (Take("[")) {
            // Checked first, because a remainder by 0 is NaN, which cannot become an index.
            if (value.Size() == 0) Fail("the list is empty");
            // The index wraps around: in a list of 3, 4 picks element 1 and -1 picks element 2. A
            // fraction is rounded down, so 1.7 picks element 1.
            const double index = Modulo(std::floor(Choice().AsDouble()), static_cast<double>(value.Size()));
            value = value[static_cast<size_t>(index)];
            Expect("]");
        } else {
            return value;
        }
    }
}

Node Expression::Primary() {
    if (Take("(")) {
        const Node value = Choice();
        Expect(")");
        return value;
    }
    // A number must start with a digit: 0.5 is read, .5 is not. `std::from_chars` stops at the
    // first character that is no part of it.
    if (std::isdigit(static_cast<unsigned char>(Peek()))) {
        double value = 0;
        _rest.remove_prefix(std::from_chars(_rest.begin(), _rest.end(), value).ptr - _rest.begin());
        return Number(value);
    }
    const std::string_view name = TakeName();
    return Take("(") ? Call(name) : Lookup(name);
}

Node Expression::Call(std::string_view function) {
    if (function == "len") {
        const Node list = Choice();
        Expect(")");
        return Number(static_cast<double>(list.Size()));
    }
    const auto* known = std::ranges::find(ExpressionFunctions, function, &ExpressionFunction::name);
    if (known == std::end(ExpressionFunctions)) Fail(fmt::format("there is no function \"{}\"", function));
    double arguments[3] = {};
    for (size_t i = 0; i < known->argumentCount; ++i) {
        arguments[i] = Choice().AsDouble();
        // The separators enforce the count: `min(1)` fails for want of a comma, `abs(1, 2)` for
        // want of a bracket.
        Expect(i + 1 < known->argumentCount ? "," : ")");
    }
    return Number(known->call(arguments));
}

Node Expression::Lookup(std::string_view name) const {
    const Scope::Parameter* parameter = _scope.FindParameter(name, &_source);
    if (!parameter) Fail(fmt::format("there is no parameter \"{}\"", name));
    // A parameter's value is read in the scope of its writer, not in this one, so names inside it
    // mean what they meant there. A parameter without a value is a counter.
    return parameter->value ? Node(*parameter->value, *parameter->writer) : Number(parameter->counter);
}

Node Expression::Number(double value) const {
    if (!std::isfinite(value)) Fail("the result is not a number");
    return {_source, _scope, value};
}

// Skips spaces first, which `Take` and `TakeName` rely on. The end of the text reads as '\0'.
char Expression::Peek() {
    while (_rest.starts_with(' ')) _rest.remove_prefix(1);
    return _rest.empty() ? '\0' : _rest.front();
}

bool Expression::Take(std::string_view token) {
    if (Peek() != token.front() || !_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
}

void Expression::Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("expected \"{}\" before \"{}\"", token, _rest));
}

std::string_view Expression::TakeName() {
    Peek();
    const auto isPartOfName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, isPartOfName));
    if (name.empty()) Fail(fmt::format("expected a name or a number before \"{}\"", _rest));
    _rest.remove_prefix(name.size());
    return name;
}

void Expression::Fail(std::string_view message) const {
    Node(_source, _scope, 0.0).Fail(message);
}

}  // namespace Engine
