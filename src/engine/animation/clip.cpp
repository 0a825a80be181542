/*
 * Turns channel data into tracks, and tracks into poses for named parts. Reading a clip builds a
 * motion per key, which builds a track per channel with times as shares of the length. Sampling
 * fills a table of channel values and lays it over the rest pose. The order of `ChannelNames` ties
 * these together: the position of a name is the channel's index in sampling, travel and growth.
 */
#include "engine/animation/clip.h"

#include <array>

#include "engine/content/fields.h"

namespace Engine {
namespace {

// Indices 0 to 2 move, 3 to 5 turn in degrees, 6 to 8 scale an axis and 9 scales the whole.
// Reordering breaks the index tests below.
constexpr std::array<std::string_view, 10> ChannelNames{"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz", "s"};

/// One number, evenly spaced numbers, or pairs of seconds and value.
Track ReadTrack(const Node& node, float length, bool loops) {
    if (node.IsNumber()) return {{Vec2(0, node.AsFloat())}, false};
    const std::vector<Node> elements = node.Elements();
    if (elements.empty()) node.Fail("needs a key");
    // Four numbers that loop have four gaps and lie at 0, 0.25, 0.5 and 0.75, as the track adds
    // the return at 1. Without looping they have three gaps and the last lies at 1. The minimum of
    // 1 keeps a lone key from dividing by zero.
    const float gaps = static_cast<float>(std::max<size_t>(1, elements.size() - (loops ? 0 : 1)));
    std::vector<Vec2> keys;
    for (const Node& element : elements) {
        Vec2 key;
        ReadField(element, key);
        key.x = element.IsNumber() ? static_cast<float>(keys.size()) / gaps : key.x / length;
        if (key.x < 0 || key.x > 1) element.Fail("lies outside the clip's length");
        // Times must strictly rise, because the track divides by the time between neighbouring
        // keys.
        if (!keys.empty() && key.x <= keys.back().x) element.Fail("keys must be in order of time");
        keys.push_back(key);
    }
    return {std::move(keys), loops};
}

}  // namespace

PartMotion::PartMotion(std::string part, const Node& channels, float length, bool loops) : _part(std::move(part)) {
    for (size_t i = 0; i < channels.Size(); ++i) {
        const auto name = std::find(ChannelNames.begin(), ChannelNames.end(), channels.KeyAt(i));
        if (name == ChannelNames.end()) channels[i].Fail("unknown channel; use x, y, z, rx, ry, rz, sx, sy, sz or s");
        _channels.push_back({static_cast<size_t>(name - ChannelNames.begin()), ReadTrack(channels[i], length, loops)});
    }
}

Pose PartMotion::Sample(const Pose& rest, float phase) const {
    // Channels that are not given keep these values: no offset, no turn and a scale of 1.
    std::array<float, ChannelNames.size()> values{0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    for (const Channel& channel : _channels) values[channel.index] = channel.track.Sample(phase);
    const auto [x, y, z, rx, ry, rz, sx, sy, sz, s] = values;
    // The turn about each axis in the order that `Euler` takes them; most parts turn about one axis or none, and
    // leaving out the others saves their sines in every frame.
    Quat rotation = rest.rotation;
    if (ry != 0) rotation *= glm::angleAxis(Radians(ry), Axis::Up);
    if (rx != 0) rotation *= glm::angleAxis(Radians(rx), Axis::Right);
    if (rz != 0) rotation *= glm::angleAxis(Radians(rz), Axis::Forward);
    return {rest.position + Vec3(x, y, z), rotation, rest.scale * Vec3(sx, sy, sz) * s};
}

// An upper bound, since the axes may peak at different times: 3 on x and 4 on y give 5 even if
// they never coincide.
float PartMotion::Travel() const {
    Vec3 farthest(0);
    for (const Channel& channel : _channels) {
        if (channel.index < 3) farthest[static_cast<int>(channel.index)] = channel.track.Farthest();
    }
    return Length(farthest);
}

// Never below 1, so a part that only shrinks counts as unscaled. Peaks of 2 on sx and 1.5 on s
// give 3.
float PartMotion::Growth() const {
    float most = 1, whole = 1;
    for (const Channel& channel : _channels) {
        if (channel.index >= 6 && channel.index < 9) most = std::max(most, channel.track.Farthest());
        if (channel.index == 9) whole = std::max(whole, channel.track.Farthest());
    }
    return most * whole;
}

const PartMotion* Clip::Find(std::string_view part) const {
    const auto found = std::find_if(motions.begin(), motions.end(),
                                    [part](const PartMotion& motion) { return motion.Part() == part; });
    return found == motions.end() ? nullptr : &*found;
}

void ReadField(const Node& node, Clip& clip) {
    clip.motions.clear();
    for (size_t i = 0; i < node.Size(); ++i)
        clip.motions.emplace_back(std::string(node.KeyAt(i)), node[i], clip.length, clip.loops);
}

}  // namespace Engine
