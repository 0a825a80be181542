/*
 * Paints a sprite or a rounded panel, whole or partly filled. For a partial fill, Paint shortens
 * the box or sets cuts on the painter, then draws through PaintWhole just as a full image does.
 * PaintPanel stacks its layers from back to front: shadow, lip, face, gloss, border.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/ui/paint/painter.h"

namespace Engine {
namespace {

constexpr Color ShadowColor{0.05F, 0.04F, 0.2F, 0.35F};

/// Darker and richer; plain darkening would turn bright colours muddy.
Color Deepened(Color color, float amount) {
    // With an amount of 0.6, a channel at 1 becomes 0.87 and one at 0.5 about 0.22: weak channels
    // lose a larger share, which makes the colour richer.
    const auto channel = [amount](float value) {
        return std::pow(Clamp01(value), 1 + amount * 1.6F) * (1 - amount * 0.22F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

}  // namespace

void Image::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("picture", _isPicture);
    fields("keepAspect", _keepAspect);
    fields("color", _color);
    fields("bottomColor", _bottomColor);
    fields("shade", _shade);
    fields("fill", _fill);
    fields("fillMethod", _fillMethod);
    fields("blocksPointer", _blocksPointer);
    fields("radius", _radius);
    fields("border", _border);
    fields("borderColor", _borderColor);
    fields("lip", _lip);
    fields("gloss", _gloss);
    fields("shadow", _shadow);
    fields.Operation("SetSprite", this, &Image::SetSprite);
    fields.Operation("SetColor", this, &Image::SetColor);
    fields.Operation("SetFill", this, &Image::SetFill);
}

void Image::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    _isPicture = true;
}

void Image::Paint(Painter& painter, const Box& box) {
    // A clear image without a border or bottom colour paints nothing, even if it has a lip or
    // gloss.
    if (_fill <= 0 || (_color.a <= 0 && _border <= 0 && !_bottomColor)) return;
    if (_fill >= 1) return PaintWhole(painter, box);
    if (_fillMethod == FillMethod::Radial) return PaintRadially(painter, box);

    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float length = box.Size()[axis] * _fill;
    Box shown = box;
    // A panel keeps its round end, until it is too short for one.
    if (IsPanel()) shown.max[axis] = std::min(box.max[axis], box.min[axis] + std::max(length, 2 * _radius));
    Vec2 backward(0);
    backward[axis] = -1;
    // A panel 200 wide with radius 20 and fill 0.1 is drawn 40 wide to keep its corners, then cut
    // at 20. A sprite keeps its whole box and is cut, not squeezed.
    if (shown.Size()[axis] > length + 1) painter.Cut(box.min - backward * length, backward);
    PaintWhole(painter, shown);
}

/// A cut shape must stay convex, so each half is painted on its own.
void Image::PaintRadially(Painter& painter, const Box& box) const {
    const float angle = _fill * 2 * Pi;
    // Points back from the moving edge into the filled part. At fill 0.25 the edge points right
    // and this points up, which keeps the upper right quarter.
    const Vec2 beforeEdge(-std::cos(angle), std::sin(angle));
    painter.Cut(box.Center(), {1, 0});
    if (_fill > 0.5F) {
        PaintWhole(painter, box);
        // The cut that kept the right half would otherwise remain and leave nothing of the left
        // half.
        painter.ClearCuts();
        painter.Cut(box.Center(), {-1, 0});
    }
    painter.Cut(box.Center(), beforeEdge);
    PaintWhole(painter, box);
}

void Image::PaintWhole(Painter& painter, const Box& box) const {
    if (IsPanel()) return PaintPanel(painter, box);
    const Gradient tint{_color, _bottomColor.value_or(_color)};
    if (_sprite) painter.DrawSprite(_sprite.Id(), box, tint, _keepAspect);
}

void Image::PaintPanel(Painter& painter, const Box& box) const {
    const Vec2 size = box.Size();
    // Capped at half the shorter side, so a large radius gives round ends.
    const float radius = std::min({_radius, size.x / 2, size.y / 2});
    const float innerRadius = std::max(radius - _border, 0.0F);
    const Gradient color{_color, _bottomColor.value_or(Deepened(_color, _shade))};
    // Reaching under the border leaves no seam between the two.
    const Box inside = box.Grown(-_border * 0.5F);
    const float insideRadius = radius - _border * 0.5F;

    // Layers that an opaque face covers are painted as rims: on a software rasteriser every pixel counts.
    const bool isOpaque = color.top.a >= 1 && color.bottom.a >= 1;
    if (_shadow > 0) {
        const Color shadow = ShadowColor.WithAlpha(ShadowColor.a * _color.a);
        painter.Draw({box.Moved({0, -_shadow}), radius, {shadow, shadow}, _shadow * 1.5F, isOpaque ? _shadow * 2 : 0});
    }
    if (_lip > 0) {
        const Color lip = Deepened(color.bottom, 0.6F);
        // The strip reaches far enough up behind the face to fill the gaps beside its rounded
        // lower corners. A lip of 6, radius of 10 and border of 2 make it 28 high, or less on a
        // low panel.
        const Box base{inside.min, {inside.max.x, std::min(inside.max.y, inside.min.y + _lip + 2 * radius + _border)}};
        painter.Draw({base, insideRadius, {lip, lip}});
    }
    const Box face = inside.Inset({0, 0, 0, _lip > 0 ? _lip + _border * 0.5F : 0});
    if (color.top.a > 0 || color.bottom.a > 0) painter.Draw({face, insideRadius, color});
    if (_gloss > 0) {
        const float gap = std::min(size.y * 0.06F, 8.0F);
        Box shine = box.Grown(-_border - gap);
        // The shine starts at the face's middle or 90 units below its own top, whichever is
        // higher, so it stays a band on tall panels.
        shine.min.y = std::max(face.Center().y, shine.max.y - 90);
        painter.Draw(
            {shine, innerRadius - gap, {Colors::White.WithAlpha(_gloss), Colors::White.WithAlpha(_gloss * 0.15F)}});
    }
    // Must come last: the face runs under the inner half of the border and would cover it.
    if (_border > 0) painter.Draw({box, radius, {_borderColor, _borderColor}, 0, _border});
}

}  // namespace Engine
