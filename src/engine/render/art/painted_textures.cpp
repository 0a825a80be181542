/*
 * Computes three sheets of small pictures from formulas: surface patterns, glyphs and clouds.
 * `PaintCells` walks the pixels of a sheet and asks a callback for the colour at one place, so
 * each pixel is worked out alone. Shapes are mostly signed distances, negative inside, which
 * `Inside` turns into soft edges; irregular parts come from `Random` with repeatable seeds.
 * Patterns and clouds hold no finished colours: patterns keep an `Ink` in red and green, clouds
 * their brightness in red.
 */
#include "engine/render/art/painted_textures.h"

#include <array>

#include <glm/common.hpp>

#include "engine/maths/random.h"

namespace Engine {
namespace {

/// Paints `cells` pictures side by side and below each other. `paint` is given a cell's number and a place in it, from
/// 0 to 1.
template <class Painter>
Bitmap PaintCells(glm::ivec2 cellSize, glm::ivec2 cells, const Painter& paint) {
    Bitmap bitmap(cellSize * cells);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec2 place = (Vec2(x % cellSize.x, y % cellSize.y) + 0.5F) / Vec2(cellSize);
            bitmap.At(x, y) = Rgba8::Of(paint(y / cellSize.y * cells.x + x / cellSize.x, place));
        }
    }
    return bitmap;
}

/// 1 where `distance` is negative and 0 where it is positive, blending over `softness` to either side.
float Inside(float distance, float softness) {
    return 1 - glm::smoothstep(-softness, softness, distance);
}

/// A steady random value from 0 to 1 for a cell of a grid that repeats every `period` cells.
float CellValue(Vec2 cell, float period) {
    // With a period of 3, cell -1 becomes cell 2, so neighbours looked up past an edge match the
    // far side. It also keeps the seed from going negative, which has no defined conversion to
    // unsigned.
    const Vec2 wrapped = glm::mod(glm::floor(cell), period);
    return Random(static_cast<uint64_t>(wrapped.x * 131 + wrapped.y * 7919 + period)).Value();
}

float TilingNoise(Vec2 place, float period) {
    const Vec2 cell = place * period;
    const Vec2 t = glm::smoothstep(0.0F, 1.0F, glm::fract(cell));
    return Lerp(Lerp(CellValue(cell, period), CellValue(cell + Vec2(1, 0), period), t.x),
                Lerp(CellValue(cell + Vec2(0, 1), period), CellValue(cell + Vec2(1, 1), period), t.x), t.y);
}

/// 1 over every other half of a period.
float Alternate(float periods, float softness) {
    // The quarter puts the 1 over the first half of a period: 0.25 lies 0.25 inside, 0.75 as far
    // outside, and 0 and 0.5 are edges.
    return Inside(std::abs(glm::fract(periods + 0.25F) - 0.5F) - 0.25F, softness);
}

struct Ink {
    float second = 0;  ///< The share of the second colour.
    float light = 0;   ///< Brightening, or darkening below 0.
};

/// Slabs with grooves between them and a lit upper edge; every other row is shifted by `stagger` slabs.
Ink Slabs(Vec2 place, Vec2 count, float stagger, float groove) {
    Vec2 cell = place * count;
    // Odd rows move by `stagger`, so unless that is 0 the pattern tiles only with an even number
    // of rows.
    cell.x += stagger * std::floor(glm::mod(cell.y, 2.0F));
    const Vec2 within = glm::fract(cell);
    // Dividing by `count` turns shares of a slab into shares of the whole tile, so grooves are
    // equally wide both ways even on bricks, 2 across and 4 up. A groove is full at the slab's
    // edge and gone at 0.016.
    const Vec2 toEdge = (0.5F - glm::abs(within - 0.5F)) / count;
    const float inGroove = Inside(std::min(toEdge.x, toEdge.y) - 0.008F, 0.008F);
    const float litEdge = Inside((1 - within.y) / count.y - 0.026F, 0.008F) * (1 - inGroove);
    // A shifted slab that runs over the right edge takes its tone from column 0, so its two parts
    // match.
    return {CellValue({glm::mod(cell.x, count.x), cell.y}, 16), litEdge * 0.07F - inGroove * groove};
}

Ink Stud(Vec2 place) {
    const Vec2 at = glm::fract(place * 2.0F) - 0.5F;
    const float knob = Inside(Length(at) - 0.25F, 0.016F);
    const float rim = knob * (1 - Inside(Length(at) - 0.2F, 0.025F));
    const float shade = Inside(Length(at) - 0.28F, 0.05F) * (1 - knob);
    return {0.35F * (1 - knob), 0.04F * knob + 0.07F * rim - 0.24F * shade};
}

Ink Cobbles(Vec2 place) {
    constexpr float Cells = 3;
    float nearest = Infinity, second = Infinity, tone = 0;
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = glm::floor(place * Cells) + Vec2(i % 3 - 1, i / 3 - 1);
        const Vec2 center = cell + 0.15F + 0.7F * Vec2(CellValue(cell, Cells), CellValue({cell.y + 1, cell.x}, Cells));
        const float distance = Length(center - place * Cells);
        if (distance < nearest) tone = CellValue(cell + Vec2(2, 1), Cells);
        // `second` must be updated while `nearest` still holds its old value: from 0.5 and 0.9, a
        // distance of 0.3 makes `second` 0.5 and then `nearest` 0.3. The other way round both
        // would be 0.3, which reads as a joint.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    // On the border between two stones both centres are equally far, so a gap of 0 is the middle
    // of a joint and 0.12 its end.
    return {tone, 0.03F - Inside(second - nearest - 0.06F, 0.06F) * 0.15F};
}

Ink InkOf(Pattern pattern, Vec2 p) {
    constexpr float Texel = 1.0F / PatternSide;
    switch (pattern) {
        case Pattern::None: return {};
        case Pattern::Studs: return Stud(p);
        case Pattern::Checker: return {std::abs(Alternate(p.x, Texel) - Alternate(p.y, Texel))};
        case Pattern::Tiles: return Slabs(p, {2, 2}, 0, 0.13F);
        case Pattern::Stripes: return {Alternate((p.x + p.y) * 2, 3 * Texel)};
        case Pattern::Bands: return {Alternate(p.y, Texel)};
        case Pattern::Dots:
            // The slanted grid still tiles, since a step of 1 along x or y moves both coordinates
            // by 2 whole cells.
            return {Inside(Length(glm::fract(Vec2(p.x + p.y, p.x - p.y) * 2.0F) - 0.5F) - 0.26F, 3 * Texel)};
        case Pattern::Planks: {
            const Ink plank = Slabs(p, {1, 4}, 0.5F, 0.24F);
            return {plank.second, plank.light + (TilingNoise({p.x, p.y * 12}, 4) - 0.5F) * 0.08F};
        }
        case Pattern::Bricks: return Slabs(p, {2, 4}, 0.5F, 0.19F);
        case Pattern::Grass: {
            const float patches = Inside(TilingNoise(p, 3) * 0.65F + TilingNoise(p + 0.37F, 7) * 0.35F - 0.48F, 0.025F);
            const Vec2 cell = p * 5.0F;
            // The speck's centre stays between 0.25 and 0.75 of its cell and it reaches 0.13, so
            // it never crosses into a neighbour, which would not draw it.
            const Vec2 speck =
                glm::fract(cell) - 0.25F - 0.5F * Vec2(CellValue(cell, 5), CellValue({cell.y + 2, cell.x}, 5));
            return {patches * 0.5F, Inside(Length(speck) - 0.09F, 0.04F) * 0.11F * CellValue(cell + 1.0F, 5)};
        }
        case Pattern::Stone: return Cobbles(p);
        case Pattern::Waves: {
            const float wave = p.y * 2 + 0.14F * std::sin(p.x * 4 * Pi);
            return {Inside(std::abs(glm::fract(wave) - 0.5F) - 0.12F, 0.05F)};
        }
        case Pattern::Arrows: return {Alternate((p.y + std::abs(p.x - 0.5F)) * 2, 3 * Texel)};
    }
    return {};
}

/// The distance to a five-pointed star's edge, near enough.
float StarDistance(Vec2 p) {
    // Angles start from straight up and are folded into half a point, 36 degrees, so that one
    // straight edge through the tip at 0.92 stands for all ten.
    const float angle = Radians(PingPong(Degrees(std::atan2(p.x, p.y)), 36));
    const Vec2 folded = Length(p) * Vec2(std::sin(angle), std::cos(angle));
    return glm::dot(folded - Vec2(0, 0.92F), Vec2(0.89F, 0.456F));
}

/// `p` runs from -1 to 1, y up.
Color GlyphColor(Glyph glyph, Vec2 p) {
    constexpr float Edge = 0.04F;
    const float radius = Length(p);
    const Vec2 side = glm::abs(p);
    switch (glyph) {
        case Glyph::Soft: return Colors::White * std::pow(Inside(radius - 0.47F, 0.47F), 1.3F);
        case Glyph::Disc: return Colors::White * Inside(radius - 0.88F, Edge);
        case Glyph::Square:
            return Colors::White * Inside(Length(glm::max(side - Vec2(0.65F, 0.4F), 0.0F)) - 0.15F, Edge);
        case Glyph::Star: return Colors::White * Inside(StarDistance(p), Edge);
        // Powers below 1 bend the sides inwards, leaving four points that reach about 0.84.
        case Glyph::Spark: return Colors::White * Inside(std::pow(side.x, 0.6F) + std::pow(side.y, 0.6F) - 0.9F, 0.08F);
        case Glyph::Ring: return Colors::White * Inside(std::abs(radius - 0.8F) - 0.08F, Edge);
        case Glyph::Puff: {
            const float light = 0.93F + 0.07F * p.y;
            const float lobes = 0.72F + 0.14F * std::abs(std::sin(std::atan2(p.y, p.x) * 3));
            return Color{light, light, light} * Inside(radius - lobes, 0.07F);
        }
        case Glyph::Arrow:
            return Colors::White * (Inside(std::abs(p.y + side.x - 0.45F) - 0.36F, Edge) * Inside(side.x - 0.8F, Edge));
    }
    return {};
}

/// A heap of balls (x, y, radius) in a frame 2 wide and 1 high, listed from back to front.
using Cloud = std::array<Vec3, 15>;

// Seven balls behind and eight in front grow towards a random peak. The random draws are one
// sequence, so one more or fewer changes the rest of this cloud and the clouds after it.
Cloud HeapCloud(Random& random) {
    Cloud cloud;
    const float peak = random.Range(0.75F, 1.25F);
    for (size_t i = 0; i < cloud.size(); ++i) {
        const bool back = i < 7;
        const float x = back ? 0.42F + 0.193F * static_cast<float>(i) : 0.24F + 0.217F * static_cast<float>(i - 7);
        const float bulk = Clamp01(1 - std::abs(x - peak) * 1.15F);
        const float radius = (back ? 0.11F + 0.19F * bulk : 0.12F + 0.09F * bulk) * random.Range(0.8F, 1.12F);
        const float y =
            back ? 0.25F + 0.34F * bulk * random.Range(0.6F, 1.0F) : 0.1F + radius * random.Range(0.75F, 1.1F);
        cloud[i] = {x + random.Range(-0.04F, 0.04F), y, radius};
    }
    return cloud;
}

Color CloudColor(const Cloud& cloud, Vec2 p) {
    float alpha = 0, light = 1;
    for (const Vec3& ball : cloud) {
        const Vec2 offset = p - Vec2(ball);
        const float distance = Length(offset) - ball.z;
        const float roundness = 0.62F + 0.42F * (offset.y - 0.4F * offset.x) / ball.z;
        // Light is mixed before `alpha` takes in this ball, so `alpha` still tells what lies
        // behind it: over empty sky the blend is 0.008 to either side, over solid cloud 0.043.
        light = Lerp(light, roundness, Inside(distance + 0.01F * alpha, 0.008F + 0.035F * alpha));
        alpha = std::max(alpha, Inside(distance, 0.009F));
    }
    alpha *= glm::smoothstep(0.04F, 0.24F, p.y);
    return Color{Clamp01(light * 0.62F + p.y * 0.8F), 0, 0, 1} * alpha;
}

}  // namespace

Bitmap PaintPatterns() {
    return PaintCells({PatternSide, PatternSide}, {1, PatternCount}, [](int pattern, Vec2 place) {
        const Ink ink = InkOf(static_cast<Pattern>(pattern), place);
        // Light is signed, so green holds it around 0.5: a light of -0.24 is stored as 0.38, and
        // whoever reads the texture must undo that.
        return Color{ink.second, 0.5F + ink.light / 2, 0, 1};
    });
}

Bitmap PaintGlyphs() {
    return PaintCells({64, 64}, {GlyphCount, 1}, [](int glyph, Vec2 place) {
        return GlyphColor(static_cast<Glyph>(glyph), {place.x * 2 - 1, 1 - place.y * 2});
    });
}

Bitmap PaintClouds() {
    Random random(5);
    std::array<Cloud, CloudCount> clouds;
    for (Cloud& cloud : clouds) cloud = HeapCloud(random);
    // The cell is twice as wide as high, like the clouds' 2 by 1 frame, which keeps the balls
    // round. y is flipped because rows run downwards.
    return PaintCells({256, 128}, {1, CloudCount},
                      [&](int cloud, Vec2 place) { return CloudColor(clouds[cloud], {place.x * 2, 1 - place.y}); });
}

}  // namespace Engine
