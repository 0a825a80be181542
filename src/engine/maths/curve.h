#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// A value over time through keyframes. With no keys it is the straight line from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope;  ///< Without one the curve heads straight for the neighbouring key.
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Holds the first and the last value outside the keys.
    float Evaluate(float time) const;
    float Duration() const { return _keys.empty() ? 1 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
