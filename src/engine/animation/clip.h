#pragma once

#include <string>
#include <string_view>

#include "engine/animation/track.h"
#include "engine/maths/rotation.h"

namespace Engine {

class Node;

/// How one part moves in a clip, relative to its pose at rest.
class PartMotion {
public:
    /// Reads an object of channels: x, y, z, rx, ry, rz, sx, sy, sz and s.
    PartMotion(std::string part, const Node& channels, float length, bool loops);

    const std::string& Part() const { return _part; }
    Pose Sample(const Pose& rest, float phase) const;
    /// The farthest that it moves its part from where it rests, in the units of the part's parent.
    float Travel() const;
    /// The most by which it scales its part.
    float Growth() const;

private:
    struct Channel {
        size_t index;
        Track track;
    };

    std::string _part;
    std::vector<Channel> _channels;
};

/// Keyframed motions of named parts. A part that it leaves out is at rest.
struct Clip {
    float length = 1;  ///< Seconds.
    bool loops = true;
    std::vector<PartMotion> motions;

    const PartMotion* Find(std::string_view part) const;
};

/// Reads the motions only: the length and the looping must be in place.
void ReadField(const Node& node, Clip& clip);

}  // namespace Engine
