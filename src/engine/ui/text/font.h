#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/box.h"

namespace Engine {

/// A glyph as distances to its edge: 0.5 on the edge, rising inward. Rows run from the top.
struct GlyphField {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
    Box box;  ///< What the field covers, in ems from the pen.
};

/// The interface's one typeface. Lengths are in ems.
class Font {
public:
    static constexpr float LineHeight = 1.2F;
    static constexpr float CapHeight = 0.78F;
    /// The distance that a field's values span from 0 to 1; an outline can be up to half of it.
    static constexpr float FieldRange = 0.44F;
    /// How much thicker strokes are drawn than designed, on each side; the face is too light for a game otherwise.
    static constexpr float Weight = 0.022F;

    /// Throws if the font is not installed.
    static const Font& Get();
    ~Font();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    GlyphField Render(char32_t character) const;

private:
    Font();

    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace Engine
