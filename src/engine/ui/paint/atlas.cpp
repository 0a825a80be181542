/*
 * Caches glyphs by character and sprites by name and size, and packs new ones into shelves, which
 * are rows of the texture filled from left to right. Single pictures are never removed: when a
 * shelf cannot be found the atlas is marked full, and the empty entry stays cached until Clear
 * drops everything. Entries handed out before a Clear must not be used after it, since their place
 * is given away again.
 */
#include "engine/ui/paint/atlas.h"

#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr int SmallestSprite = 32;

/// Sizes come in steps, so that a sprite which grows or pulses is not rasterised anew every frame.
int SpriteSizeStep(float wanted) {
    // Each step is half as large again: 32, 48, 72, 108, 162, 243 and so on, so 100 is made at
    // 108.
    int size = SmallestSprite;
    while (static_cast<float>(size) < wanted && size < Atlas::Side) size = size * 3 / 2;
    return size;
}

/// Adds a clear texel all round, which keeps filtering from picking up a neighbour.
Atlas::Pixels WithGutter(const Atlas::Pixels& pixels) {
    Atlas::Pixels framed{pixels.width + 2, pixels.height + 2};
    // The resize fills with zeros, which makes the border clear; rows are then copied one texel in
    // and one down.
    framed.bytes.resize(static_cast<size_t>(framed.width) * framed.height * 4);
    for (int y = 0; y < pixels.height; ++y) {
        std::copy_n(&pixels.bytes[y * pixels.width * 4], pixels.width * 4,
                    &framed.bytes[((y + 1) * framed.width + 1) * 4]);
    }
    return framed;
}

}  // namespace

Atlas::Entry Atlas::Glyph(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    const GlyphField field = Font::Get().Render(character);
    Pixels pixels{field.width, field.height};
    for (const uint8_t value : field.values) pixels.bytes.insert(pixels.bytes.end(), 4, value);
    return _glyphs[character] = Add(pixels, field.box);
}

Atlas::Entry Atlas::Sprite(const std::string& sprite, float longerSide) {
    const int size = SpriteSizeStep(longerSide);
    if (const std::optional<Entry> own = _backend.FindOwnTexture(sprite, size)) return *own;
    auto& sizes = _sprites[sprite];
    const auto atLeast = sizes.lower_bound(size);
    // One step larger is good enough and saves a rasterisation: 72 accepts a stored 108 but not
    // 162.
    if (atLeast != sizes.end() && atLeast->first <= size * 3 / 2) return atLeast->second;
    const Pixels pixels = _backend.Rasterise(sprite, size);
    return sizes[size] = Add(pixels, {Vec2(0), Vec2(pixels.width, pixels.height)});
}

void Atlas::Clear() {
    _shelves.clear();
    _glyphs.clear();
    _sprites.clear();
    _isFull = false;
}

Atlas::Entry Atlas::Add(const Pixels& pixels, const Box& box) {
    if (pixels.bytes.empty()) return {};
    const Pixels framed = WithGutter(pixels);
    Shelf* shelf = ShelfFor(framed.width, framed.height);
    if (!shelf) {
        _isFull = true;
        return {};
    }
    _backend.Upload(shelf->used, shelf->y, framed);
    const Vec2 topLeft(shelf->used + 1, shelf->y + 1);
    shelf->used += framed.width;
    // Rows run from the top, so the bottom left corner has the larger y; the gutter is left out of
    // the uv.
    return {{(topLeft + Vec2(0, pixels.height)) / float{Side}, (topLeft + Vec2(pixels.width, 0)) / float{Side}}, box};
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        // A picture must fill at least about two thirds of the shelf's height, so a shelf of 48
        // takes heights from 32 to 48 and small pictures don't waste tall ones.
        if (height <= shelf.height && height * 3 / 2 >= shelf.height && shelf.used + width <= Side) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    const int shelfHeight = (height + 7) / 8 * 8;
    if (y + shelfHeight > Side || width > Side) return nullptr;
    // The pointer holds only until the next shelf is added, so Add uses it at once.
    return &_shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

}  // namespace Engine
