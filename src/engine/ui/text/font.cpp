/*
 * Reads metrics and shapes from one font file through FreeType and turns a glyph's shape into a
 * small signed distance field. Render rasterises the glyph, and FieldOf finds each raster cell's
 * distance to ink and to paper with two SeedDistances grids and averages blocks of cells into
 * bytes. Advances and glyph boxes are in ems.
 */
#include "engine/ui/text/font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Engine {
namespace {

constexpr int FieldPixelsPerEm = 56;
/// Glyphs are rasterised this much finer than their field, which is what makes the field's edge smooth.
constexpr int Oversampling = 4;
constexpr int RasterPixelsPerEm = FieldPixelsPerEm * Oversampling;

/// A grid in which each cell learns the offset to the nearest seed, by two sweeps over its neighbours.
class SeedDistances {
public:
    // The long initial offset stands for a cell that no seed has reached yet.
    SeedDistances(int width, int height) : _width(width), _height(height), _offsets(width * height, Vec2(1e4F)) {}

    void Seed(int x, int y) { _offsets[y * _width + x] = Vec2(0); }
    float At(int x, int y) const { return Length(_offsets[y * _width + x]); }
    void Spread() {
        Sweep(0, _height, 1);
        Sweep(_height - 1, -1, -1);
    }

private:
    // Each row first learns from the row swept before it, then from its own cells in both
    // directions. The downward and the upward sweep together carry offsets every way.
    void Sweep(int firstRow, int endRow, int step) {
        for (int y = firstRow; y != endRow; y += step) {
            for (int x = 0; x < _width; ++x) {
                for (int dx = -1; dx <= 1; ++dx) Compare(x, y, dx, -step);
                Compare(x, y, -1, 0);
            }
            for (int x = _width - 1; x >= 0; --x) Compare(x, y, 1, 0);
        }
    }

    void Compare(int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= _width || y + dy < 0 || y + dy >= _height) return;
        // A left neighbour whose offset is (-2, 0) offers this cell (-3, 0).
        const Vec2 offset = _offsets[(y + dy) * _width + x + dx] + Vec2(dx, dy);
        if (Vec2& best = _offsets[y * _width + x]; SqrLength(offset) < SqrLength(best)) best = offset;
    }

    int _width;
    int _height;
    std::vector<Vec2> _offsets;
};

GlyphField FieldOf(const FT_Bitmap& bitmap, int padding) {
    GlyphField field;
    // The extra cell makes up for the division rounding down: 170 padded columns become 43 cells,
    // which cover 172.
    field.width = (static_cast<int>(bitmap.width) + 2 * padding) / Oversampling + 1;
    field.height = (static_cast<int>(bitmap.rows) + 2 * padding) / Oversampling + 1;

    const int width = field.width * Oversampling;
    const int height = field.height * Oversampling;
    SeedDistances toInk(width, height);
    SeedDistances toPaper(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Left of or above the bitmap the difference is negative and wraps to a huge unsigned
            // number, so one comparison rejects both sides.
            const auto column = static_cast<unsigned>(x - padding);
            const auto row = static_cast<unsigned>(y - padding);
            const bool ink =
                column < bitmap.width && row < bitmap.rows && bitmap.buffer[row * bitmap.pitch + column] > 127;
            (ink ? toInk : toPaper).Seed(x, y);
        }
    }
    toInk.Spread();
    toPaper.Spread();

    for (int y = 0; y < height; y += Oversampling) {
        for (int x = 0; x < width; x += Oversampling) {
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                const int column = x + i % Oversampling;
                const int row = y + i / Oversampling;
                // Positive inside the ink and negative outside it. Beside the edge it is 1 or -1,
                // which the next line turns into 0.5 or -0.5.
                const float depth = toPaper.At(column, row) - toInk.At(column, row);
                sum += depth - Sign(depth) * 0.5F;  // The edge runs between cells, not through them.
            }
            const float ems = sum / (Oversampling * Oversampling * RasterPixelsPerEm);
            // The edge itself is stored as 128, and depths beyond half of FieldRange are clamped
            // to 0 or 255.
            field.values.push_back(static_cast<uint8_t>(Clamp01(0.5F + ems / Font::FieldRange) * 255 + 0.5F));
        }
    }
    return field;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the faces opened from it, so the face needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font() : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, UI_FONT_FILE, 0, &_face->face) != 0) {
        throw std::runtime_error("Cannot open the font " UI_FONT_FILE);
    }
    FT_Set_Pixel_Sizes(_face->face, 0, RasterPixelsPerEm);
}

// Defined here because the unique_ptr needs the complete Face to destroy it.
Font::~Font() = default;

const Font& Font::Get() {
    static const Font font;
    return font;
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_face->face, character) != 0;
}

float Font::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 1024 in a font of 2048 units per em gives 0.5.
    FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(_face->face->units_per_EM);
}

GlyphField Font::Render(char32_t character) const {
    if (FT_Load_Char(_face->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    // The face has this one slot and the next load overwrites it, so the bitmap must be read
    // before then.
    const FT_GlyphSlot slot = _face->face->glyph;
    // A character without ink, such as a space, has no field.
    if (slot->bitmap.width == 0) return {};

    // Half the field's range in raster pixels, plus one field cell, so the values can fall to 0
    // before the border.
    constexpr int Padding = static_cast<int>(FieldRange / 2 * RasterPixelsPerEm) + Oversampling;
    GlyphField field = FieldOf(slot->bitmap, Padding);
    // FreeType gives the bitmap's top as a height above the baseline, so the padding is added to y
    // but taken from x.
    const Vec2 topLeft = Vec2(slot->bitmap_left - Padding, slot->bitmap_top + Padding) / float{RasterPixelsPerEm};
    const Vec2 size = Vec2(field.width, field.height) / float{FieldPixelsPerEm};
    field.box = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    return field;
}

}  // namespace Engine
