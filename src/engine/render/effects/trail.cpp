/*
 * Samples the object's position in LateUpdate and paints the samples as camera-facing ribbons. One
 * list holds them all, oldest first, and a flag on a point marks where a new ribbon begins, so a
 * pause in emission leaves a gap. Points go on ageing and expiring while emission is off.
 */
#include "engine/render/effects/trail.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Engine {

void Trail::Describe(Fields& fields) {
    fields("colors", _colors);
    fields("width", _width);
    fields("time", _time);
    fields("glow", _glow);
    fields("emitting", _emitting);
    fields.Check("colors", !_colors.empty(), "needs a colour");
    fields.Check("time", _time > 0, "must be above 0");
    fields.Operation("SetEmitting", this, &Trail::SetEmitting);
    fields.Operation("Clear", this, &Trail::Clear);
}

void Trail::OnEnable() {
    Effect::OnEnable();
    _points.reserve(MostPoints);
    Clear();
}

void Trail::LateUpdate() {
    const double now = Time().Now();
    while (!_points.empty() && now - _points.front().time > _time) _points.erase(_points.begin());
    // The exchange comes first so that the old state is updated even when the list is empty.
    const bool resumes = !std::exchange(_wasEmitting, _emitting) || _points.empty();
    if (!_emitting) return;

    const size_t count = _points.size();
    // Keeps the spacing wide enough for MostPoints to last the whole time: 0.5 s / 38 is about 13
    // ms. Until the head is that far from its predecessor, it is replaced instead of kept. A point
    // that starts a ribbon stays, or its flag would be lost.
    const bool headIsYoung = count > 1 && !_points.back().startsRibbon &&
                             _points.back().time - _points[count - 2].time < _time / (MostPoints - 2);
    if (!resumes && headIsYoung) _points.pop_back();
    if (_points.size() == MostPoints) _points.erase(_points.begin());
    _points.push_back({Object().Position(), now, resumes});
}

void Trail::Paint(SpriteBatch& batch, const View& view) {
    std::array<SpriteBatch::Knot, MostPoints> knots;
    size_t count = 0;
    for (const Point& point : _points) {
        // Paints the ribbon gathered so far and restarts the count; for the very first point that
        // ribbon is empty and adds nothing.
        if (point.startsRibbon) batch.AddRibbon({knots.data(), std::exchange(count, 0)}, view.position);
        const float age = Clamp01(static_cast<float>(Time().Now() - point.time) / _time);
        Color color = SampleGradient(_colors, age);
        // At half its life a point has 0.75 of its alpha and 0.6 of its width.
        color.a *= 1 - age * age;
        knots[count++] = {point.position, _width * (1 - 0.8F * age), SpriteBatch::Tint(color, _glow)};
    }
    batch.AddRibbon({knots.data(), count}, view.position);
}

}  // namespace Engine
