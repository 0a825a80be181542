#pragma once

#include <vector>

#include "engine/maths/vector.h"

namespace Engine {

/// One number of a clip over time. It passes smoothly through its keys and never overshoots them.
class Track {
public:
    Track() = default;
    /// Each key is (share of the clip's length, value), in order. A looping track returns from its last key to its
    /// first.
    Track(std::vector<Vec2> keys, bool loops);

    /// `phase` runs from 0 to 1.
    float Sample(float phase) const;
    /// The largest size of a value that it takes: its slopes never overshoot the keys.
    float Farthest() const;

private:
    /// A key with the slope through it, side by side, since every frame that samples the track reads both.
    struct Key {
        Vec2 point;  ///< (share of the clip's length, value)
        float slope = 0;
    };
    std::vector<Key> _keys;
};

}  // namespace Engine
