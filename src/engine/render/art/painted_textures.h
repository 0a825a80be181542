#pragma once

#include "engine/render/art/bitmap.h"

// The textures that the engine paints for itself at start-up.
namespace Engine {

/// What covers a shape's surface.
enum class Pattern : uint8_t {
    None,
    Studs,
    Checker,
    Tiles,
    Stripes,
    Bands,
    Dots,
    Planks,
    Bricks,
    Grass,
    Stone,
    Waves,
    Arrows
};
inline constexpr int PatternCount = static_cast<int>(Pattern::Arrows) + 1;
inline constexpr int PatternSide = 128;

/// The outline of a particle or of a line's marks.
enum class Glyph : uint8_t { Soft, Disc, Square, Star, Spark, Ring, Puff, Arrow };
inline constexpr int GlyphCount = static_cast<int>(Glyph::Arrow) + 1;

inline constexpr int CloudCount = 4;

/// Every pattern, one below the other. Red is the share of the second colour and green the brightness, 0.5 being even.
Bitmap PaintPatterns();
/// Every glyph in a row, white, multiplied by alpha.
Bitmap PaintGlyphs();
/// Clouds, one below the other. Red is how much light a point gets, multiplied by alpha.
Bitmap PaintClouds();

}  // namespace Engine
