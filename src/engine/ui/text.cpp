/*
 * Lays a string out as glyphs for a given area and draws them. GetText picks the plain text or the
 * localised entry, BlockIn sets it and keeps the result, and Fit and Paint both go through
 * BlockIn, so they share one layout while area, format and text stay the same.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/localization.h"
#include "engine/ui/paint/painter.h"

namespace Engine {
namespace {

constexpr size_t ShortTextBytes = 32;

}  // namespace

Text::Text() {
    _text.reserve(ShortTextBytes);
    _blockText.reserve(ShortTextBytes);
    _block.Reserve(ShortTextBytes);
}

void Text::Describe(Fields& fields) {
    fields("text", _text);
    fields("key", _key);
    fields.Check("key", _key.empty() || Shared<Localization>().Has(_key), "no file in texts/ has this key");
    fields("size", _size);
    fields.Check("size", _size > 0, "must be positive");
    fields("minSize", _minSize);
    fields("align", _align);
    fields("wrap", _wrap);
    fields("rich", _rich);
    fields("fit", _fit);
    fields("color", _color);
    fields("bottomColor", _bottomColor);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
    fields("drop", _drop);
    fields.Operation("SetText", [this](const std::string& text) { SetText(text); });
    fields.Operation("SetKey", [this](const std::string& key) { SetKey(key); });
    fields.Operation("SetColor", this, &Text::SetColor);
}

const std::string& Text::GetText() const {
    return _key.empty() ? _text : Shared<Localization>().Localize(_key);
}

void Text::SetText(std::string_view text) {
    _text = text;
    // GetText prefers a key, so it has to go for the new text to show.
    _key.clear();
}

const TextBlock& Text::BlockIn(Vec2 area) {
    // A text that fits its rect to itself must not shrink, so its minimum is its full size.
    // Otherwise size 44 may go down to 22 by default.
    const float minSize = _fit ? _size : _minSize.value_or(_size / 2);
    const TextFormat format{area, _size, minSize, AnchorBox(_align).Center(), _wrap, _rich};
    // Fetched and compared on each call, since a keyed text can change without any setter being
    // called here.
    const std::string& text = GetText();
    if (format != _blockFormat || text != _blockText) {
        _block.Set(text, format);
        _blockFormat = format;
        _blockText = text;
    }
    return _block;
}

Vec2 Text::Fit(Vec2 size) {
    if (!_fit) return size;
    // Wrapped text derives its height from the width; unwrapped text derives its width.
    const int axis = _wrap ? 1 : 0;
    // The extent does not depend on this length, and with the last one the block need not be set again.
    if (_blockFormat) size[axis] = _blockFormat->area[axis];
    size[axis] = BlockIn(size).Extent()[axis];
    return size;
}

void Text::Paint(Painter& painter, const Box& box) {
    if (_color.a <= 0) return;
    const TextBlock& block = BlockIn(box.Size());
    const float size = block.FontSize();
    const auto paintOutline = [&](float drop) {
        const Color color = _outlineColor.WithAlpha(_outlineColor.a * _color.a);
        for (const TextBlock::Glyph& glyph : block.Glyphs()) {
            painter.DrawGlyph(glyph.character, box.min + glyph.pen - Vec2(0, drop * size), size, _outline,
                              {color, color});
        }
    };
    // The lowered outline comes first, then the plain one, then the faces, so that each covers the
    // one before.
    if (_drop > 0) paintOutline(_drop);
    if (_outline > 0) paintOutline(0);

    for (const TextBlock::Glyph& glyph : block.Glyphs()) {
        const Color top = glyph.color ? glyph.color->WithAlpha(glyph.color->a * _color.a) : _color;
        // A glyph with its own colour ignores the gradient and has that colour at both ends.
        const Color bottom = _bottomColor && !glyph.color ? _bottomColor->WithAlpha(_color.a) : top;
        painter.DrawGlyph(glyph.character, box.min + glyph.pen, size, 0, {top, bottom});
    }
}

}  // namespace Engine
