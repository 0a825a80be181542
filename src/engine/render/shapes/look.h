#pragma once

#include <optional>

#include "engine/content/asset_id.h"
#include "engine/render/shapes/shape_record.h"

namespace Engine {

class Fields;

/// How a surface looks.
struct Look {
    Color color = Colors::White;  ///< See-through when alpha is under 1.
    std::optional<Color> color2;  ///< The pattern's other colour; by default a deeper shade of the first.
    std::optional<Color> top;     ///< A coat over the top, such as turf, snow or icing.
    float cap = 0.2F;             ///< Metres that the coat reaches down the sides.
    float drip = 0;               ///< Metres by which the coat's edge waves.
    Pattern pattern = Pattern::None;
    std::optional<Pattern> topPattern;
    float tile = 2;  ///< Metres after which the pattern repeats.
    Vec2 flow{0};    ///< Metres a second at which the pattern slides.
    float glow = 0;  ///< From 0 to 1; above a half the shape has a halo.
    float gloss = 0.3F;
    Sprite texture;  ///< Replaces the pattern.
    Mapping mapping = Mapping::All;

    void Describe(Fields& fields);
    bool operator==(const Look&) const = default;
};

/// The record of a primitive that fills a box placed, turned and sized by `pose`. It points into `look`.
/// Half a shape's size as it is drawn: never quite flat.
inline Vec3 HalfSizeOf(Vec3 size) {
    return glm::max(glm::abs(size) / 2.0F, 1e-4F);
}

ShapeRecord MakeRecord(Primitive primitive, const Pose& pose, float bevel, const Look& look, Color color);

/// A sphere around a record's shape: the centre, then the radius.
Vec4 BoundingSphere(const ShapeRecord& record);

}  // namespace Engine
