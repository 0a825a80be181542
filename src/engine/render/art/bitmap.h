#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vector.h"

namespace Engine {

/// A colour in four bytes, as textures and vertices store it.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr uint8_t Byte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5F); }
    static constexpr Rgba8 Of(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    static constexpr Rgba8 Premultiplied(Color c) { return Of((c * c.a).WithAlpha(c.a)); }
};

/// A picture in memory, top row first.
struct Bitmap {
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    /// Reads the bytes of a PNG, or of an SVG at `svgSide` pixels along its longer side, and multiplies the colours by
    /// their alpha. Throws `std::runtime_error`.
    static Bitmap Decode(std::string_view file, int svgSide);
    /// Throws `std::runtime_error`.
    void SavePng(const std::string& path) const;

    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }

    glm::ivec2 size;
    std::vector<Rgba8> pixels;
};

}  // namespace Engine
