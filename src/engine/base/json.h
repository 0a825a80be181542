#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is not JSON, or a value read as a type that it does not have.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value that keeps the order of members and tells whole numbers from fractions.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed, as content is written by hand.
    static Json Parse(std::string_view text);
    /// Compact and free of the locale. A float is written in its shortest form, always with a point: 0.65, 1.0.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // These convert nothing and throw `JsonError`: a fraction is no integer, nor is one out of range.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member, or null when it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    /// Replaces the member in its place or appends it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// A null value becomes an array first.
    Json& Append(Json value);

    /// Numbers compare by value.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(const char* expected) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Engine
