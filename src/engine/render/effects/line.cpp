/*
 * Rebuilds a list of coloured knots from the points at each paint, then draws them either as one
 * ribbon or as glyphs spaced along the path.
 */
#include "engine/render/effects/line.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {

void Line::Describe(Fields& fields) {
    fields("points", _points);
    fields("worldSpace", _worldSpace);
    fields("colors", _colors);
    fields("width", _width);
    fields("glow", _glow);
    fields("marks", _marks);
    fields("spacing", _spacing);
    fields("flow", _flow);
    fields.Check("colors", !_colors.empty(), "needs a colour");
    fields.Check("spacing", _spacing >= 0.05F, "must be at least 0.05");
}

void Line::Paint(SpriteBatch& batch, const View& view) {
    if (_points.size() < 2) return;
    _knots.clear();
    for (const Vec3& point : _points) {
        // The count of knots made so far is the index of this point. Two points at least, checked
        // above, keep the divisor from being 0.
        const Color color =
            SampleGradient(_colors, static_cast<float>(_knots.size()) / static_cast<float>(_points.size() - 1));
        _knots.push_back({_worldSpace ? point : Object().WorldPose().TransformPoint(point), _width,
                          SpriteBatch::Tint(color, _glow)});
    }
    _marks ? PaintMarks(batch) : batch.AddRibbon(_knots, view.position);
}

void Line::PaintMarks(SpriteBatch& batch) const {
    // The first mark's offset grows with time and wraps at one spacing, which looks like an
    // endless flow.
    float next = Repeat(static_cast<float>(Time().Now()) * _flow, _spacing);
    for (size_t i = 1; i < _knots.size(); ++i) {
        const SpriteBatch::Knot& from = _knots[i - 1];
        const Vec3 way = _knots[i].position - from.position;
        const float length = Length(way);
        const Quat heading = LookRotation(way);
        for (; next < length; next += _spacing) {
            batch.AddGlyph(*_marks, from.position + way * (next / length), heading * Axis::Right * (_width / 2),
                           heading * Axis::Forward * (_width / 2), from.color);
        }
        // What is left over carries across the corner: marks 0.8 apart on a segment of 2 fall at
        // 0, 0.8 and 1.6, and the next lies 0.4 into the following segment.
        next -= length;
    }
}

}  // namespace Engine
