#include "engine/render/passes/sky_pass.h"

#include "engine/maths/random.h"
#include "engine/render/passes/frame_uniforms.h"

namespace Engine {
namespace {

constexpr std::string_view GradientVertexShader = R"(
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(corner, 0.999999, 1.0);
    vDirection = inverse(mat3(uViewProjection[0].xyw, uViewProjection[1].xyw, uViewProjection[2].xyw)) * vec3(corner, 1.0);
}
)";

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
    Random random(3);
    for (int i = 0; atmosphere.stars > 0 && i < 700; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        const float twinkle = 0.75F + 0.25F * std::sin(seconds * random.Range(1.0F, 3.0F) + static_cast<float>(i));
        const float brightness = atmosphere.stars * twinkle * Clamp01(std::abs(direction.y) * 5);
        const Color color{1, random.Range(0.85F, 1.0F), random.Range(0.7F, 1.0F), brightness};
        const bool large = i % 7 == 0;
        add(large ? Glyph::Spark : Glyph::Disc, direction, random.Range(0.0015F, 0.0035F) * (large ? 4.0F : 1.0F),
            SpriteBatch::Tint(color, 1));
    }
    add(Glyph::Disc, atmosphere.ToSun(), 0.05F, SpriteBatch::Tint(Lerp(atmosphere.sun, Colors::White, 0.7F)));
    _sprites.DrawGlyphs(_batch, SpritePass::Space::Sky);
}

void SkyPass::DrawClouds(const Atmosphere& atmosphere, float seconds) {
    _batch.Clear();
    Random random(8);
    for (const CloudRing& ring : CloudRings) {
        const float count = std::round(static_cast<float>(ring.count) * atmosphere.clouds);
        const Rgba8 color = SpriteBatch::Tint(atmosphere.cloud.WithAlpha(atmosphere.cloud.a * ring.opacity));
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const float bearing = (static_cast<float>(i) + random.Value() * 0.8F) * 360 / count + seconds * ring.drift;
            const Quat facing = Euler(-random.Range(ring.height), bearing, 0);
            const float width = random.Range(ring.width);
            const auto picture = static_cast<float>(random.Range(0, CloudCount));
            _batch.AddQuad(facing * Axis::Forward, facing * Axis::Right * width, facing * Axis::Up * (width * 0.45F),
                           color, {0, picture / CloudCount}, {1, (picture + 1) / CloudCount});
        }
    }
    _sprites.Draw(_batch, SpritePass::Space::Sky, _clouds, atmosphere.cloudShade);
}

}  // namespace Engine
