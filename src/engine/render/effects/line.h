#pragma once

#include <optional>

#include "engine/render/effects/effect.h"

namespace Engine {

/// A band through a list of points, or a row of marks that lie along it.
class Line : public Effect {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points) { _points.assign(points.begin(), points.end()); }
    void Clear() { _points.clear(); }
    /// Otherwise the points are in the object's space.
    void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    void SetColor(Color color) { _colors.assign(1, color); }

    void Paint(SpriteBatch& batch, const View& view) override;

private:
    void PaintMarks(SpriteBatch& batch) const;

    std::vector<Vec3> _points;
    bool _worldSpace = false;
    std::vector<Color> _colors{Colors::White};  ///< From the first point to the last.
    float _width = 0.2F;                        ///< Metres.
    float _glow = 0;
    std::optional<Glyph> _marks;
    float _spacing = 0.8F;  ///< Metres between marks.
    float _flow = 0;        ///< Metres a second at which they travel.
    std::vector<SpriteBatch::Knot> _knots;
};

}  // namespace Engine
