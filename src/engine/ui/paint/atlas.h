#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/box.h"

namespace Engine {

/// Packs the glyphs and sprites in use into one texture, so that a whole interface is one draw call.
/// A sprite is rasterised at about the size it is shown, which keeps it crisp on any screen without mipmaps.
class Atlas {
public:
    static constexpr int Side = 2048;
    /// A few larger ones would crowd out everything else.
    static constexpr int LargestSprite = 243;

    /// Premultiplied RGBA, rows from the top.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bytes;
    };

    struct Entry {
        Box uv;   ///< `min` belongs to the picture's bottom left corner.
        Box box;  ///< A glyph's place in ems; a sprite's size in texels. Empty if there is nothing to draw.
        unsigned texture = 0;  ///< The back end's name for it; 0 is the atlas.
    };

    /// The side of the atlas that knows files and textures.
    class Backend {
    public:
        virtual ~Backend() = default;
        /// The sprite in its own proportions, with its longer side that long.
        virtual Pixels Rasterise(const std::string& sprite, int longerSide) = 0;
        /// The texture of a sprite that is larger than `LargestSprite`, or that a camera draws into.
        virtual std::optional<Entry> FindOwnTexture(const std::string& sprite, int longerSide) = 0;
        virtual void Upload(int x, int y, const Pixels& pixels) = 0;
    };

    explicit Atlas(Backend& backend) : _backend(backend) {}

    Entry Glyph(char32_t character);
    Entry Sprite(const std::string& sprite, float longerSide);

    /// True once something found no room; what was painted since the last `Clear` then has gaps.
    bool IsFull() const { return _isFull; }
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Entry Add(const Pixels& pixels, const Box& box);
    Shelf* ShelfFor(int width, int height);

    Backend& _backend;
    std::vector<Shelf> _shelves;
    std::unordered_map<char32_t, Entry> _glyphs;
    std::unordered_map<std::string, std::map<int, Entry>> _sprites;
    bool _isFull = false;
};

}  // namespace Engine
