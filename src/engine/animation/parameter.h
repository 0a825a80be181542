#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Node;

/// Names a parameter of an animator. Keep one as a field or a constant where it is set every frame.
class ParameterId {
public:
    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    bool operator==(const ParameterId&) const = default;
    uint64_t Hash() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325;
};

/// A test of one parameter, written "Name", "!Name" or "Name > 0.5" (also <, == and !=).
struct ParameterCondition {
    enum class Test { Above, Below, Equal, Unequal };

    std::string name;
    ParameterId parameter;
    Test test = Test::Unequal;
    float threshold = 0;

    /// Whether `value` passes the test against `threshold`.
    static bool Holds(Test test, float value, float threshold) {
        switch (test) {
            case Test::Above: return value > threshold;
            case Test::Below: return value < threshold;
            case Test::Equal: return value == threshold;
            case Test::Unequal: break;
        }
        return value != threshold;
    }
};

void ReadField(const Node& node, ParameterId& id);
void ReadField(const Node& node, ParameterCondition& condition);

}  // namespace Engine
