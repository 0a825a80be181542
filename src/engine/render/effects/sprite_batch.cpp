/*
 * Breaks quads, sheets and ribbons into separate triangles, three vertices each and without
 * indices, and appends them to one vector. They keep the order of the calls and pile up until
 * Clear. Glyphs, sheets and ribbons address the same row of GlyphCount equal cells, so one texture
 * serves them all.
 */
#include "engine/render/effects/sprite_batch.h"

namespace Engine {

Rgba8 SpriteBatch::Tint(Color color, float glow) {
    // Glow lowers only the alpha, which decides how much of the background is dimmed. For an alpha
    // of 0.5 the colour is halved either way, but glow 0 hides half of what lies behind and glow 1
    // hides none.
    return Rgba8::Of((color * color.a).WithAlpha(color.a * (1 - glow)));
}

void SpriteBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, Rgba8 color, Vec2 uvFrom, Vec2 uvTo) {
    const Vertex topLeft{center - right + up, uvFrom, color};
    const Vertex topRight{center + right + up, {uvTo.x, uvFrom.y}, color};
    const Vertex bottomLeft{center - right - up, {uvFrom.x, uvTo.y}, color};
    const Vertex bottomRight{center + right - up, uvTo, color};
    _vertices.insert(_vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void SpriteBatch::AddGlyph(Glyph glyph, Vec3 center, Vec3 right, Vec3 up, Rgba8 color) {
    const auto cell = static_cast<float>(glyph);
    AddQuad(center, right, up, color, {cell / GlyphCount, 0}, {(cell + 1) / GlyphCount, 1});
}

void SpriteBatch::AddSheet(const Knot& leftFoot, const Knot& leftTop, const Knot& rightFoot, const Knot& rightTop) {
    constexpr Vec2 Solid{(static_cast<float>(Glyph::Disc) + 0.5F) / GlyphCount, 0.5F};
    for (const Knot* corner : {&leftTop, &rightTop, &rightFoot, &leftTop, &rightFoot, &leftFoot}) {
        _vertices.push_back({corner->position, Solid, corner->color});
    }
}

void SpriteBatch::AddRibbon(std::span<const Knot> knots, Vec3 eye) {
    // A cut through the middle of the disc gives the band smooth edges.
    constexpr float U = (static_cast<float>(Glyph::Disc) + 0.5F) / GlyphCount;
    Vertex lastLeft, lastRight;
    for (size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // The direction runs from the knot before to the knot after, clamped at the ends: of three
        // knots, the first uses 0 to 1, the second 0 to 2, the third 1 to 2.
        const Vec3 along = knots[std::min(i + 1, knots.size() - 1)].position - knots[i == 0 ? 0 : i - 1].position;
        const Vec3 side = Normalized(Cross(along, eye - knot.position)) * (knot.width / 2);
        const Vertex left{knot.position - side, {U, 0}, knot.color};
        const Vertex right{knot.position + side, {U, 1}, knot.color};
        // Joins this knot to the last one, so n knots give 6 * (n - 1) vertices, and fewer than
        // two draw nothing.
        if (i > 0) _vertices.insert(_vertices.end(), {lastLeft, lastRight, right, lastLeft, right, left});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
