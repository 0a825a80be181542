/*
 * Draws the sky back to front: an opaque gradient with the sun's glow, then stars, northern lights
 * and the sun's disc, then clouds. The gradient has its own program; the rest is gathered in one
 * batch and handed to the shared sprite pass, with directions for positions. That batch is cleared
 * and refilled within a single draw, so the lights must be drawn before the clouds are gathered.
 * Star and cloud places are not stored but worked out again from fixed random seeds, the
 * atmosphere and the seconds.
 */
#include "engine/render/passes/sky_pass.h"

#include <array>

#include "engine/maths/random.h"
#include "engine/render/passes/frame_uniforms.h"

namespace Engine {
namespace {

// Vertex numbers 0 to 3 give the four corners of the screen, just short of the far plane. Leaving
// out the matrix's translation column makes the inverse yield a direction rather than a point.
constexpr std::string_view GradientVertexShader = R"(
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(corner, 0.999999, 1.0);
    vDirection = inverse(mat3(uViewProjection[0].xyw, uViewProjection[1].xyw, uViewProjection[2].xyw)) * vec3(corner, 1.0);
}
)";

// Towards the sun the glow is 0.012 / 0.012 = 1, so 0.9 of its colour is mixed in; at a right
// angle to it, only about 0.01.
constexpr std::string_view GradientFragmentShader = R"(
in vec3 vDirection;
out vec4 oColor;
void main() {
    vec3 direction = normalize(vDirection);
    float glow = 0.012 / (1.012 - dot(direction, uToSun.xyz));
    oColor = vec4(mix(SkyColor(direction.y), uSun.rgb, glow * 0.9), 1.0);
}
)";

/// A ring of clouds around the viewer.
struct CloudRing {
    int count;    ///< In a full sky.
    Vec2 height;  ///< Degrees above the horizon.
    Vec2 width;   ///< Half the width, at a distance of 1.
    float opacity;
    float drift;  ///< Degrees a second.
};

constexpr CloudRing CloudRings[] = {
    {22, {0, 3}, {0.13F, 0.24F}, 0.6F, 0.05F},     {16, {-9, -3}, {0.16F, 0.28F}, 0.85F, 0.09F},
    {14, {8, 22}, {0.09F, 0.19F}, 0.95F, 0.14F},   {8, {26, 50}, {0.12F, 0.2F}, 0.95F, 0.2F},
    {14, {-48, -16}, {0.15F, 0.27F}, 0.8F, 0.16F},
};

/// One curtain of the northern lights. All are degrees.
struct Curtain {
    float bearing;  ///< Of its left end.
    float span;
    Vec2 hem;  ///< Above the horizon, at each end.
};

// Neighbours overlap by 15 to 20 degrees, the last one ending at 305, which is -55, so that the
// faded ends leave no gap in the circle.
constexpr Curtain Curtains[] = {{-75, 125, {-2, 7}}, {35, 105, {9, -2}}, {125, 120, {-1, 6}}, {225, 80, {8, 0}}};

/// A cut through a curtain, `along` it from 0 to 1: from under its hem to the tips of its rays.
std::array<SpriteBatch::Knot, 4> CurtainSlice(const Curtain& curtain, float along, const Atmosphere& atmosphere,
                                              float seconds) {
    // The bearing serves here only to shift the waves, so that the curtains do not sway in step.
    const float phase = along * 15 + curtain.bearing;
    const float hem = Lerp(curtain.hem.x, curtain.hem.y, along) + 2.6F * std::sin(phase + seconds * 0.25F);
    const float bearing = curtain.bearing + along * curtain.span + 2.4F * std::sin(phase * 2 + seconds * 0.2F);
    // Stays between 0.56 and 1, and scales both the height and the brightness of the ray.
    const float ray =
        0.78F + 0.12F * std::sin(phase * 11 + seconds * 0.9F) + 0.1F * std::sin(phase * 19 - seconds * 0.6F);
    // Fades the outer fifth at each end: 0 at the very end, half at 0.1, full from 0.2 to 0.8.
    const float brightness = ray * std::min(1.0F, 5 * std::min(along, 1 - along));
    const auto knot = [&](float height, Color color, float share) {
        return SpriteBatch::Knot{.position = Euler(-hem - height, bearing, 0) * Axis::Forward,
                                 .color = SpriteBatch::Tint(color.WithAlpha(color.a * brightness * share), 0.35F)};
    };
    // The outer two knots have no alpha, so the light fades out below the hem and at the tips.
    return {knot(-1, atmosphere.aurora, 0), knot(0.6F, atmosphere.aurora, 1), knot(9 * ray, atmosphere.auroraTop, 1),
            knot(19 * ray, atmosphere.auroraTop, 0)};
}

}  // namespace

SkyPass::SkyPass(const SpritePass& sprites, RenderStats& stats)
    : _sprites(sprites),
      _stats(stats),
      _gradient({FrameShader, GradientVertexShader}, {FrameShader, GradientFragmentShader}) {
    const Bitmap clouds = PaintClouds();
    _clouds.Upload(clouds.size, GL_RGBA, clouds.pixels.data());
}

void SkyPass::Draw(const Atmosphere& atmosphere, float seconds) {
    _gradient.Use();
    _noAttributes.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Gl::Count(_stats, 2);

    glEnable(GL_BLEND);
    DrawLights(atmosphere, seconds);
    DrawClouds(atmosphere, seconds);
}

void SkyPass::DrawLights(const Atmosphere& atmosphere, float seconds) {
    const auto add = [this](Glyph glyph, Vec3 direction, float size, Rgba8 color) {
        const Quat facing = LookRotation(direction);
        _batch.AddGlyph(glyph, direction, facing * Axis::Right * size, facing * Axis::Up * size, color);
    };
    _batch.Clear();
    // The fixed seed puts the stars in the same places each frame. An added or reordered call to
    // it would move them.
    Random random(3);
    for (int i = 0; atmosphere.stars > 0 && i < 700; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        const float twinkle = 0.75F + 0.25F * std::sin(seconds * random.Range(1.0F, 3.0F) + static_cast<float>(i));
        // Stars fade out towards the horizon, from above and from below, and are at full strength
        // once the direction's height reaches 0.2.
        const float brightness = atmosphere.stars * twinkle * Clamp01(std::abs(direction.y) * 5);
        const Color color{1, random.Range(0.85F, 1.0F), random.Range(0.7F, 1.0F), brightness};
        const bool large = i % 7 == 0;
        add(large ? Glyph::Spark : Glyph::Disc, direction, random.Range(0.0015F, 0.0035F) * (large ? 4.0F : 1.0F),
            SpriteBatch::Tint(color, 1));
    }
    if (atmosphere.aurora.a > 0) AddAurora(atmosphere, seconds);
    add(Glyph::Disc, atmosphere.ToSun(), 0.05F, SpriteBatch::Tint(Lerp(atmosphere.sun, Colors::White, 0.7F)));
    _sprites.DrawGlyphs(_batch, SpritePass::Space::Sky);
}

void SkyPass::AddAurora(const Atmosphere& atmosphere, float seconds) {
    constexpr int Slices = 110;
    for (const Curtain& curtain : Curtains) {
        auto left = CurtainSlice(curtain, 0, atmosphere, seconds);
        for (int i = 1; i <= Slices; ++i) {
            const auto right = CurtainSlice(curtain, static_cast<float>(i) / Slices, atmosphere, seconds);
            for (size_t row = 1; row < right.size(); ++row)
                _batch.AddSheet(left[row - 1], left[row], right[row - 1], right[row]);
            // Neighbouring strips share a slice, so they meet without a seam and each slice is
            // worked out once.
            left = right;
        }
    }
}

void SkyPass::DrawClouds(const Atmosphere& atmosphere, float seconds) {
    _batch.Clear();
    Random random(8);
    for (const CloudRing& ring : CloudRings) {
        // Half a sky of 22 gives 11. When this rounds to 0 the loop below does not run, so nothing
        // is divided by it.
        const float count = std::round(static_cast<float>(ring.count) * atmosphere.clouds);
        const Rgba8 color = SpriteBatch::Tint(atmosphere.cloud.WithAlpha(atmosphere.cloud.a * ring.opacity));
        for (int i = 0; i < static_cast<int>(count); ++i) {
            // Each cloud keeps to its own slot and strays over at most 0.8 of it: with 22 clouds,
            // up to 13 of 16.4 degrees.
            const float bearing = (static_cast<float>(i) + random.Value() * 0.8F) * 360 / count + seconds * ring.drift;
            const Quat facing = Euler(-random.Range(ring.height), bearing, 0);
            const float width = random.Range(ring.width);
            const auto picture = static_cast<float>(random.Range(0, CloudCount));
            // The pictures are stacked in one texture, each taking 1 / CloudCount of its height.
            _batch.AddQuad(facing * Axis::Forward, facing * Axis::Right * width, facing * Axis::Up * (width * 0.45F),
                           color, {0, picture / CloudCount}, {1, (picture + 1) / CloudCount});
        }
    }
    _sprites.Draw(_batch, SpritePass::Space::Sky, _clouds, atmosphere.cloudShade);
}

}  // namespace Engine
