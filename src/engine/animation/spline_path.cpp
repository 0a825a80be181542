/*
 * Makes a curve through points that is travelled at an even speed. The constructor samples the
 * curve and stores the running distance at each sample. Evaluation searches that table for the
 * wanted distance, turns it into a place counted in segments and evaluates the cubic there.
 * Without at least two points the table stays empty and the length is 0.
 */
#include "engine/animation/spline_path.h"

#include "engine/animation/cubic.h"
#include "engine/maths/rotation.h"

namespace Engine {

SplinePath::SplinePath(std::vector<Vec3> points, bool closed) : _points(std::move(points)), _closed(closed) {
    if (_points.size() < 2) return;
    _distances.push_back(0);
    Vec3 previous = _points.front();
    for (int sample = 1; sample <= SegmentCount() * SamplesPerSegment; ++sample) {
        const Vec3 position = PositionAt(static_cast<float>(sample) / SamplesPerSegment);
        _distances.push_back(_distances.back() + Distance(previous, position));
        previous = position;
    }
}

SplinePoint SplinePath::Evaluate(float t) const {
    if (Length() == 0) return {.position = _points.empty() ? Vec3(0) : _points.front()};
    const float distance = Clamp01(t) * Length();
    // The first and last entries are left out of the search, so `next[-1]` exists and the result
    // never passes the last entry.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    // With distances 0, 2 and 6, a distance of 3 finds the entry 6 and gives sample 1 + 0.25.
    const float sample = static_cast<float>(next - _distances.begin() - 1) + InverseLerp(next[-1], next[0], distance);
    const float place = sample / SamplesPerSegment;

    constexpr float Nearby = 0.01F;
    const Quat heading = LookRotation(PositionAt(place + Nearby) - PositionAt(place - Nearby));
    return {PositionAt(place), heading * Axis::Forward, heading * Axis::Up};
}

Vec3 SplinePath::Point(int index) const {
    const int count = static_cast<int>(_points.size());
    // Segments ask for indices from -1 to `count` + 1; adding `count` first keeps the remainder
    // from being negative.
    if (_closed) return _points[static_cast<size_t>((index + count) % count)];
    // An open curve carries straight on past its ends.
    if (index < 0) return Point(0) * 2.0F - Point(1);
    if (index >= count) return Point(count - 1) * 2.0F - Point(count - 2);
    return _points[static_cast<size_t>(index)];
}

Vec3 SplinePath::PositionAt(float place) const {
    // The end of the curve belongs to the last segment, at share 1, rather than to a segment of
    // its own.
    const int segment = std::clamp(static_cast<int>(place), 0, SegmentCount() - 1);
    return CatmullRom(Point(segment - 1), Point(segment), Point(segment + 1), Point(segment + 2),
                      place - static_cast<float>(segment));
}

}  // namespace Engine
