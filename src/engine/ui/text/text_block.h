#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/ui/box.h"

namespace Engine {

/// How a text is to be set into its box.
struct TextFormat {
    Vec2 area{0};
    float size = 40;
    float minSize = 20;    ///< The text shrinks down to this before it overflows.
    Vec2 alignment{0.5F};  ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = true;
    bool rich = true;  ///< Reads <color=#rrggbb> and </color>.

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and placed, glyph by glyph.
class TextBlock {
public:
    struct Glyph {
        char32_t character;
        float advance;               ///< Ems.
        std::optional<Color> color;  ///< Set by a tag.
        Vec2 pen{0};                 ///< On the baseline, from the area's bottom left corner.
    };

    /// Makes room for a text of that many bytes, so that setting it allocates nothing.
    void Reserve(size_t length) { _glyphs.reserve(length); }
    void Set(std::string_view text, const TextFormat& format);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    float FontSize() const { return _fontSize; }
    /// The width of the longest line and the height of all.
    Vec2 Extent() const { return _extent; }
    bool Overflows() const { return _overflows; }

private:
    struct Line {
        size_t end;   ///< One past its last glyph, the space or break that ends it included.
        float width;  ///< Ems.
    };

    void Read(std::string_view text, bool rich);
    Line LineFrom(size_t start, float maxWidth) const;
    void Place(const TextFormat& format, float fontSize);

    std::vector<Glyph> _glyphs;
    float _fontSize = 0;
    Vec2 _extent{0};
    bool _overflows = false;
};

}  // namespace Engine
