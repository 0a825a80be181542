#pragma once

#include <cstdint>
#include <map>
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

    /// Premultiplied RGBA, rows from the top.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bytes;
    };

    /// The side of the atlas that knows files and textures.
    class Backend {
    public:
        virtual ~Backend() = default;
        /// The sprite in its own proportions, with its longer side that long.
        virtual Pixels Rasterise(const std::string& sprite, int longerSide) = 0;
        /// Whether a camera draws into the sprite, which then cannot lie in the atlas.
        virtual bool IsLive(const std::string& sprite) = 0;
        virtual void Upload(int x, int y, const Pixels& pixels) = 0;
    };

    struct Entry {
        Box uv;   ///< `min` belongs to the picture's bottom left corner.
        Box box;  ///< A glyph's place in ems; a sprite's size in texels. Empty if there is nothing to draw.
    };

    explicit Atlas(Backend& backend) : _backend(backend) {}

    bool IsLive(const std::string& sprite) const { return _backend.IsLive(sprite); }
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
