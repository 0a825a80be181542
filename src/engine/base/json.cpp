/*
 * Holds a JSON value as a variant, reads it through checked accessors and writes it as compact
 * text. Dumping walks the tree recursively and appends to a single string, with separate helpers
 * for fractions and for escaped UTF-8 text. Set and Append turn a null into a container, so a tree
 * can be built from an empty value.
 */
#include "engine/base/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace Engine {
namespace {

/// The double that prints like the float, so that 0.65F is not written as 0.6499999761581421.
double WidenByDigits(float value) {
    // Prints the shortest digits that identify the float and parses them as a double: 0.65F gives
    // "0.65", which reads back as 0.65. A plain cast would keep the float's rounding error.
    std::array<char, 32> digits{};
    double wide = value;
    std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, wide);
    return wide;
}

void WriteFraction(std::string& out, double value) {
    if (!std::isfinite(value)) throw JsonError("JSON has no infinity and no NaN");
    const std::string digits = fmt::format("{}", value);
    out += digits;
    // A whole value such as 1.0 is formatted as "1" and would be read back as an integer, so it
    // becomes "1.0". Text like "1e+20" already reads as a fraction.
    if (digits.find_first_of(".e") == std::string::npos) out += ".0";
}

/// The bytes of the character that `text` starts with; 0 if they are not well-formed UTF-8.
size_t CharacterLength(std::string_view text) {
    // Reading past the end gives 0, which is no continuation byte, so a character cut off by the
    // end of the text counts as malformed.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const int lead = byte(0);
    if (lead < 0x80) return 1;
    // A lead from 0x80 to 0xBF is a stray continuation, 0xC0 and 0xC1 could only start overlong
    // forms, and anything above 0xF4 lies beyond Unicode.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    // The second byte's range rules out overlong forms, surrogates and what lies beyond Unicode.
    const int lowest = lead == 0xE0 ? 0xA0 : (lead == 0xF0 ? 0x90 : 0x80);
    const int highest = lead == 0xED ? 0x9F : (lead == 0xF4 ? 0x8F : 0xBF);
    if (byte(1) < lowest || byte(1) > highest) return 0;
    const size_t length = lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
    for (size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

/// A byte that is not UTF-8 is replaced, or the parser would refuse the whole text over it.
void WriteString(std::string& out, std::string_view text) {
    out += '"';
    // The step uses the length found in the body. A malformed byte has length 0 but still advances
    // by one, so the loop ends and the bytes after it are examined afresh.
    for (size_t length = 0; !text.empty(); text.remove_prefix(std::max<size_t>(length, 1))) {
        length = CharacterLength(text);
        switch (const char c = text.front()) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ') {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += length > 0 ? text.substr(0, length) : "\\ufffd";
                }
        }
    }
    out += '"';
}

void WriteValue(std::string& out, const Json& value) {
    if (value.IsArray()) {
        out += '[';
        for (const Json& element : value.AsArray()) {
            // Only the first element sits at the array's data pointer, so every later one gets a
            // comma before it. This relies on iterating by reference.
            if (&element != value.AsArray().data()) out += ',';
            WriteValue(out, element);
        }
        out += ']';
    } else if (value.IsObject()) {
        out += '{';
        for (const Json::Member& member : value.AsObject()) {
            if (&member != value.AsObject().data()) out += ',';
            WriteString(out, member.key);
            out += ':';
            WriteValue(out, member.value);
        }
        out += '}';
    } else if (value.IsString()) {
        WriteString(out, value.AsString());
    } else if (value.IsInteger()) {
        // Integers must be tested before numbers, because IsNumber is true for them too and 3
        // would come out as 3.0.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        WriteFraction(out, value.AsDouble());
    } else {
        out += value.IsNull() ? "null" : (value.AsBool() ? "true" : "false");
    }
}

}  // namespace

// The variant's first alternative is nullptr_t, so a default value is null. The special members
// are defined here because Member is still incomplete inside the class.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
// The pointer must not be null, as std::string reads it up to its terminator.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::string Json::Dump() const {
    std::string out;
    WriteValue(out, *this);
    return out;
}

template <class T>
const T& Json::Get(const char* expected) const {
    // Matches the exact alternative only, so any conversion has to be done by the accessor that
    // calls this.
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}", expected));
}

bool Json::AsBool() const {
    return Get<bool>("true or false");
}
int64_t Json::AsInt64() const {
    return Get<int64_t>("a whole number");
}
double Json::AsDouble() const {
    // Integers are accepted as well; those beyond 2^53 in size may be rounded.
    return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}
const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return Get<Array>("a list");
}
const Json::Object& Json::AsObject() const {
    return Get<Object>("an object");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonError("the number is out of range");
    return static_cast<int>(AsInt64());
}

float Json::AsFloat() const {
    // Lost precision is accepted, but a value such as 1e39 turns infinite as a float and is
    // refused.
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) throw JsonError("the number is out of range");
    return value;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // A linear search, as members are kept in insertion order. The returned pointer lasts only
    // until the object is changed or grows.
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Object();
    // AsObject throws if this is neither null nor an object, before anything is changed. The cast
    // is sound because this method is not const. The returned reference can dangle once another
    // member is appended.
    auto& members = const_cast<Object&>(AsObject());
    for (Member& member : members) {
        if (member.key == key) return member.value = std::move(value);
    }
    return members.emplace_back(Member{std::string(key), std::move(value)}).value;
}

Json& Json::Append(Json value) {
    if (IsNull()) _value = Array();
    return const_cast<Array&>(AsArray()).emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
    // Only a mix of integer and fraction needs converting, so 1 equals 1.0, while two integers are
    // compared exactly as int64_t. Objects compare as lists, so the order of members matters.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

}  // namespace Engine
