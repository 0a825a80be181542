#pragma once

#include <vector>

#include "engine/maths/vector.h"

namespace Engine {

struct SplinePoint {
    Vec3 position{0};
    Vec3 tangent = Axis::Forward;  ///< Unit length.
    Vec3 up = Axis::Up;            ///< Unit length, square to the tangent.
};

/// A smooth curve through points, travelled at an even speed.
class SplinePath {
public:
    SplinePath() = default;
    SplinePath(std::vector<Vec3> points, bool closed);

    /// `t` is the share of the length, clamped to [0, 1].
    SplinePoint Evaluate(float t) const;
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

private:
    static constexpr int SamplesPerSegment = 32;

    int SegmentCount() const { return static_cast<int>(_points.size()) - (_closed ? 0 : 1); }
    Vec3 Point(int index) const;
    /// `place` counts segments from the first point.
    Vec3 PositionAt(float place) const;

    std::vector<Vec3> _points;
    std::vector<float> _distances;  ///< From the start to each sample.
    bool _closed = false;
};

}  // namespace Engine
