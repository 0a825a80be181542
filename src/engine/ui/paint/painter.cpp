/*
 * Turns rounded boxes, sprites and glyphs into vertices, indices and batches. Shapes end up in
 * AddQuad, which applies the cuts in the element's space and the clip in the canvas's, then has
 * Emit colour the corners and project them. Clear must come before the first shape, as Use reads
 * the last batch; then BeginCanvas, then BeginElement, which derives its pixel size from the
 * canvas's. Edges are not tessellated: uv and shape carry what each pixel needs to find its
 * coverage.
 */
#include "engine/ui/paint/painter.h"

#include "engine/ui/paint/atlas.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

/// The part of a gradient over `whole` that falls on `part`.
Gradient SliceOf(const Gradient& gradient, const Box& whole, const Box& part) {
    const auto at = [&](float y) {
        return Lerp(gradient.bottom, gradient.top, InverseLerp(whole.min.y, whole.max.y, y));
    };
    return {at(part.max.y), at(part.min.y)};
}

Color Greyed(Color color, float greyness) {
    const float grey = 0.3F * color.r + 0.55F * color.g + 0.15F * color.b;
    // Full greyness gives a slightly dark, bluish grey and leaves the opacity alone.
    return Lerp(color, Color{grey * 0.86F, grey * 0.88F, grey * 0.96F, color.a}, greyness);
}

std::array<uint8_t, 4> PremultipliedBytes(Color color, float alpha) {
    const float opacity = Clamp01(color.a * alpha);
    const auto byte = [opacity](float channel) {
        return static_cast<uint8_t>(Clamp01(channel) * opacity * 255 + 0.5F);
    };
    // Half-opaque red becomes 128, 0, 0, 128; the last byte is the opacity itself.
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

void Painter::Clear() {
    _vertices.clear();
    _indices.clear();
    // One batch on the atlas is there from the start, so that Use has a last one to compare with.
    _batches.assign(1, Batch{0, 0});
}

void Painter::BeginCanvas(const Mat4& canvasToClip, float pixelsPerUnit, float spriteTexelsPerUnit) {
    _spriteTexelsPerUnit = spriteTexelsPerUnit;
    _canvasToClip = canvasToClip;
    _canvasPixelsPerUnit = pixelsPerUnit;
}

void Painter::BeginElement(const Affine& toCanvas, const Box& clip, float alpha, float greyness) {
    _greyness = greyness;
    _toCanvas = toCanvas;
    // The floor keeps the divisions by this finite for an element scaled to nothing.
    _pixelsPerUnit = std::max(_canvasPixelsPerUnit * toCanvas.Scale(), 1e-3F);
    _alpha = alpha;
    _clip = clip;
    ClearCuts();
}

void Painter::Cut(Vec2 point, Vec2 normal) {
    // A third cut throws from at().
    _cuts.at(_cutCount++) = {point, normal};
}

void Painter::Draw(const RoundedBox& shape) {
    if (shape.box.IsEmpty()) return;
    const float fade = std::max(shape.softness, 1 / _pixelsPerUnit);
    const Vec2 size = shape.box.Size();
    // At least half the fade, and for a rim its width as well, so that the band stays out of the
    // middle quad. At most half the shorter side, or the core would turn inside out; a core
    // without width is fine, as AddQuad drops empty quads.
    const float radius =
        std::min(std::max({shape.radius, shape.rim + fade / 2, fade / 2}), std::min(size.x, size.y) / 2);

    // Nine quads around the box that the corners' centres span; uv is the offset from that box, in widths of the fade.
    const Box core = shape.box.Grown(-radius);
    const Box outer = shape.box.Grown(fade / 2);
    // With radius 10 and fade 2 this is 5.5. Coverage is 5.5 less the uv's length: 1 at 4.5, a
    // half on the true edge at 5, and 0 at 5.5, where the quads end.
    const float reach = radius / fade + 0.5F;
    const std::array<Vec2, 4> stops{outer.min, core.min, core.max, outer.max};
    const std::array<float, 4> offsets{reach, 0, 0, reach};
    const bool isRim = shape.rim > 0;
    // A rim is measured from its middle line: radius 10, rim 4 and fade 2 put that at 4 with a
    // reach of 1.5, so coverage is a half at 3 and at 5, the band's two edges.
    const Vec3 coverage = isRim ? Vec3(shape.rim / 2 / fade + 0.5F, (radius - shape.rim / 2) / fade, UiVertex::Rounded)
                                : Vec3(reach, 0, UiVertex::Rounded);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (isRim && x == 1 && y == 1) continue;
            const Box part{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
            const Box uv{{offsets[x], offsets[y]}, {offsets[x + 1], offsets[y + 1]}};
            AddQuad(part, uv, SliceOf(shape.color, outer, part), coverage);
        }
    }
}

void Painter::DrawSprite(const std::string& sprite, const Box& box, const Gradient& tint, bool keepAspect) {
    // Tested before the atlas is asked, so sprites out of view are neither rasterised nor given
    // room.
    if (box.IsEmpty() || (_toCanvas * box).Clipped(_clip).IsEmpty()) return;
    const Vec2 size = box.Size();
    // Passing scales (a pop, a squash) are left out, or each of their steps would be rasterised.
    const Atlas::Entry entry = _atlas.Sprite(sprite, std::max(size.x, size.y) * _spriteTexelsPerUnit);
    if (entry.box.IsEmpty()) return;
    const Vec2 fit = size / entry.box.Size();
    const Box shown = keepAspect ? Box::Around(box.Center(), entry.box.Size() * std::min(fit.x, fit.y)) : box;
    Use(entry.texture);
    AddQuad(shown, entry.uv, tint, {0, 0, UiVertex::Sprite});
}

void Painter::Use(unsigned texture) {
    // Must run before the quad is added, since the batch starts at the current end of the indices.
    if (_batches.back().texture != texture) _batches.push_back({texture, _indices.size()});
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float fontSize, float growth, const Gradient& color) {
    if (character == '\n') return;
    const Atlas::Entry entry = _atlas.Glyph(character);
    if (entry.box.IsEmpty()) return;

    // The field's margin has room for the widest outline; only as much of it as this glyph can ink is covered.
    const float pixelsPerEm = fontSize * _pixelsPerUnit;
    const float margin = Font::FieldRange / 2;
    // Stops half a pixel short of the field's margin, so that the fading edge still lies inside
    // the field.
    const float inked = std::min(Font::Weight + growth, margin - 0.5F / pixelsPerEm);
    // Never grows the box, only trims it: with a margin of 0.1 em, 0.04 inked and 50 pixels to the
    // em, each side loses 0.04 em.
    const Box ems = entry.box.Grown(std::min(inked + 1 / pixelsPerEm - margin, 0.0F));
    const Box uv{entry.uv.At((ems.min - entry.box.min) / entry.box.Size()),
                 entry.uv.At((ems.max - entry.box.min) / entry.box.Size())};

    const float slope = Font::FieldRange * pixelsPerEm;
    // Coverage is a half where texel * FieldRange equals margin - inked, and changes by 1 over one
    // pixel.
    const Vec3 coverage(slope, (inked - margin) * pixelsPerEm + 0.5F, UiVertex::Glyph);
    // The gradient spans the height of capitals, not each glyph's own box, so it lines up across a
    // text.
    const Box capitals{Vec2(0), Vec2(Font::CapHeight)};
    Use(entry.texture);
    AddQuad({pen + ems.min * fontSize, pen + ems.max * fontSize}, uv, SliceOf(color, capitals, ems), coverage);
}

void Painter::Polygon::Keep(const HalfPlane& side) {
    // The corners are overwritten in place, so the edges are read from a copy.
    const Polygon whole = *this;
    count = 0;
    // One edge can write two corners, hence the room kept for both.
    for (size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = glm::dot(from.position - side.point, side.normal);
        const float toDepth = glm::dot(to.position - side.point, side.normal);
        if (fromDepth >= 0) corners[count++] = from;
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Depths of 3 and -1 cross at 0.75. The signs differ here, so the divisor is never 0.
        const float t = fromDepth / (fromDepth - toDepth);
        corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                            Lerp(from.color, to.color, t)};
    }
}

void Painter::AddQuad(const Box& box, const Box& uv, const Gradient& color, Vec3 shape) {
    const Box bounds = _toCanvas * box;
    if (box.IsEmpty() || bounds.Clipped(_clip).IsEmpty()) return;

    Polygon polygon;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Picked, not blended, so that neighbouring quads share their corners exactly and leave no cracks.
        const Vec2 position(corner.x > 0 ? box.max.x : box.min.x, corner.y > 0 ? box.max.y : box.min.y);
        polygon.corners[polygon.count++] = {position, uv.At(corner), corner.y > 0 ? color.top : color.bottom};
    }
    // Cuts are given in the element's space, so they come before the corners move to the canvas's.
    for (size_t i = 0; i < _cutCount; ++i) polygon.Keep(_cuts[i]);
    for (size_t i = 0; i < polygon.count; ++i) polygon.corners[i].position = _toCanvas * polygon.corners[i].position;
    // A quad wholly inside the clip, the usual case in an unscrolled view, skips four passes.
    if (!_clip.Contains(bounds.min) || !_clip.Contains(bounds.max)) {
        polygon.Keep({_clip.min, {1, 0}});
        polygon.Keep({_clip.min, {0, 1}});
        polygon.Keep({_clip.max, {-1, 0}});
        polygon.Keep({_clip.max, {0, -1}});
    }
    Emit(polygon, shape);
}

void Painter::Emit(const Polygon& polygon, Vec3 shape) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (uint32_t i = 0; i < polygon.count; ++i) {
        const Corner& corner = polygon.corners[i];
        _vertices.push_back({_canvasToClip * Vec4(corner.position, 0, 1), corner.uv, shape,
                             PremultipliedBytes(Greyed(corner.color, _greyness), _alpha)});
        // A fan around the first corner, which is enough because cutting keeps the polygon convex:
        // five corners give 0 1 2, 0 2 3 and 0 3 4.
        if (i >= 2) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace Engine
