/*
 * Decodes a text into glyphs once and then places them at a font size, retrying at smaller sizes
 * until they fit. Advances are kept in ems, so a retry only breaks the lines and moves the pens
 * again. Lines are hung downwards from zero first, and the whole block is lifted into the area
 * once its height is known.
 */
#include "engine/ui/text/text_block.h"

#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.95F;
constexpr float FitTolerance = 0.01F;

/// If the text starts with a colour tag, takes it off and applies it.
bool PopColorTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view Open = "<color=";
    constexpr std::string_view Close = "</color>";
    if (text.starts_with(Close)) {
        // Tags do not nest: closing one goes back to no colour, not to the colour before it.
        color.reset();
        text.remove_prefix(Close.size());
        return true;
    }
    if (!text.starts_with(Open)) return false;
    const size_t end = text.find('>');
    // Without a '>' the count wraps to a huge number and substr cuts it to the rest of the text;
    // the next line then refuses the tag, which stays as plain characters.
    const auto named = Color::FromHex(text.substr(Open.size(), end - Open.size()));
    if (end == std::string_view::npos || !named) return false;
    color = named;
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextFormat& format) {
    Read(text, format.rich);
    Place(format, format.size);
    // From 40 with a minimum of 20 the sizes run 40, 38, 36.1 and so on. Clamping makes the last
    // try exactly the minimum, which ends the loop.
    const float smallest = std::max(format.minSize, 1.0F);
    while (_overflows && _fontSize > smallest) Place(format, std::max(_fontSize * ShrinkStep, smallest));
}

void TextBlock::Read(std::string_view text, bool rich) {
    const Font& font = Font::Get();
    std::optional<Color> color;
    _glyphs.clear();
    while (!text.empty()) {
        if (rich && PopColorTag(text, color)) continue;
        char32_t character = PopCharacter(text);
        if (character == '\r') continue;
        if (character != '\n' && !font.Has(character)) character = '?';
        // A line break stays in the list as a glyph without width, because LineFrom looks for it
        // there.
        _glyphs.push_back({character, character == '\n' ? 0 : font.Advance(character), color});
    }
}

TextBlock::Line TextBlock::LineFrom(size_t start, float maxWidth) const {
    std::optional<Line> toLastSpace;
    float width = 0;
    for (size_t i = start; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.character == '\n') return {i + 1, width};
        // The width is noted before the space is added, so a space at a line's end does not push
        // aligned text aside.
        if (glyph.character == ' ') toLastSpace = Line{i + 1, width};
        width += glyph.advance;
        // With advances of 0.5 and a limit of 2, "ab cd" passes the limit at the d and breaks
        // after the space: end 3, width 1. A word without a space before it runs on past the
        // limit.
        if (width > maxWidth && toLastSpace) return *toLastSpace;
    }
    return {_glyphs.size(), width};
}

void TextBlock::Place(const TextFormat& format, float fontSize) {
    // The limit is turned into ems to match the advances. It has the same tolerance as the
    // overflow test below, so a line let through here by rounding does not count as too wide.
    const float maxWidth = format.wrap ? (format.area.x + FitTolerance) / fontSize : Infinity;
    const float lineHeight = Font::LineHeight * fontSize;
    _fontSize = fontSize;
    _extent = Vec2(0);

    for (size_t start = 0; start < _glyphs.size();) {
        const Line line = LineFrom(start, maxWidth);
        const float width = line.width * fontSize;
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        Vec2 pen((format.area.x - width) * format.alignment.x,
                 -_extent.y - (lineHeight + Font::CapHeight * fontSize) / 2);
        for (; start < line.end; ++start) {
            _glyphs[start].pen = pen;
            pen.x += _glyphs[start].advance * fontSize;
        }
        _extent = {std::max(_extent.x, width), _extent.y + lineHeight};
    }

    // At size 40 one line is 48 high and its pen starts at -39.6. Centred in an area 100 high, top
    // is 74 and the baseline lands on 34.4.
    const float top = _extent.y + (format.area.y - _extent.y) * format.alignment.y;
    for (Glyph& glyph : _glyphs) glyph.pen.y += top;
    _overflows = _extent.x > format.area.x + FitTolerance || _extent.y > format.area.y + FitTolerance;
}

}  // namespace Engine
