/*
 * Turns the interface's canvases into blended triangles. `DrawWorld` and `DrawScreen` choose the
 * canvases and set the depth state, then both go through `Draw`, which lets a callback fill the
 * shared painter and hands the result to `Submit` for upload and drawing. The class is also the
 * backend of its own atlas: it decodes pictures, copies their pixels into the atlas texture, and
 * names the pictures that keep a texture of their own. Painter and atlas are reused between calls,
 * so each `Draw` starts by clearing the painter.
 */
#include "engine/render/canvas/canvas_pass.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/render/art/bitmap.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/paint_canvas.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

// Positions pass through untouched, so they must arrive in clip space; that lets canvases with
// different matrices share one draw call.
constexpr std::string_view CanvasVertexShader = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec3 a_shape;
layout(location = 3) in vec4 a_color;
out vec2 v_uv;
flat out vec3 v_shape;
out vec4 v_color;

void main() {
    gl_Position = a_position;
    v_uv = a_uv;
    v_shape = a_shape;
    v_color = a_color;
}
)";

// See `UiVertex`. Most pixels belong to panels, and the branch spares them the texture.
constexpr std::string_view CanvasFragmentShader = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
flat in vec3 v_shape;
in vec4 v_color;
out vec4 o_color;

void main() {
    vec4 ink;
    if (v_shape.z < 0.5) {
        ink = vec4(smoothstep(0.0, 1.0, v_shape.x - abs(length(v_uv) - v_shape.y)));
    } else {
        ink = texture(u_texture, v_uv);
        if (v_shape.z < 1.5) ink = vec4(clamp(ink.a * v_shape.x + v_shape.y, 0.0, 1.0));
    }
    o_color = v_color * ink;
}
)";

/// The share of its range at which a world canvas begins to fade.
constexpr float FadeStart = 0.8F;

}  // namespace

CanvasPass::CanvasPass(TextureCache& textures, RenderStats& stats)
    : _textures(textures), _stats(stats), _program({CanvasVertexShader}, {CanvasFragmentShader}) {
    _atlasTexture.Upload(glm::ivec2(Atlas::Side), GL_RGBA, nullptr);
    _vertexArray.Bind();
    // The attribute calls record whichever array buffer is bound at that moment, so this must come
    // before them.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    Gl::Attribute(0, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
    Gl::Attribute(2, 3, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, shape));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);
}

void CanvasPass::DrawWorld(World& world, const View& view) {
    _sighted.clear();
    for (const Canvas* canvas : world.Shared<UiSystem>().Canvases()) {
        if (!canvas->IsInWorld() || !view.Shows(canvas->Object().Layer())) continue;
        const Vec3 offset = canvas->Object().Position() - view.position;
        const float depth = Dot(offset, view.Forward());
        if (canvas->IsDrawnAt(depth, Length(offset))) _sighted.push_back({depth, canvas});
    }
    // Farthest first, since blending needs what lies behind to be in the picture already.
    std::ranges::sort(_sighted, std::greater(), &Sighted::depth);

    // Walls still hide a canvas, but canvases write no depth, so a clear part of one cannot cut a
    // hole in another.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Draw([&] {
        for (const auto& [depth, canvas] : _sighted) {
            const Pose pose = canvas->WorldPose(view.rotation);
            // With a range of 100 metres, a canvas 90 away gets (0.9 - 1) / (0.8 - 1) = 0.5.
            const float alpha =
                InverseLerp(1, FadeStart, Distance(pose.position, view.position) / canvas->MaxDistance());
            const float pixelsPerUnit = view.focalLength * std::abs(pose.scale.y) / depth;
            PaintCanvas(*canvas, _painter, view.viewProjection * pose.Matrix(), pixelsPerUnit, alpha);
        }
    });
    glDepthMask(GL_TRUE);
}

// Without a depth test the order of the list decides what covers what: later canvases land on top.
void CanvasPass::DrawScreen(World& world, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    Draw([&] {
        for (const Canvas* canvas : world.Shared<UiSystem>().Canvases()) {
            if (!canvas->IsInWorld()) PaintCanvas(*canvas, _painter);
        }
    });
}

// `paint` may run twice in one call, so it must give the same result when repeated and change
// nothing but the painter.
template <class Paint>
void CanvasPass::Draw(Paint paint) {
    _painter.Clear();
    paint();
    if (_atlas.IsFull()) {  // It is full of what earlier screens showed.
        _atlas.Clear();
        // The vertices painted so far point at places in the atlas that were just given up, so
        // they go too. There is one retry only; whatever the second pass yields is drawn.
        _painter.Clear();
        paint();
    }
    if (!_painter.Indices().empty()) Submit();
}

void CanvasPass::Submit() {
    _program.Use();
    glActiveTexture(GL_TEXTURE0);
    _vertexArray.Bind();
    _vertices.Upload(GL_ARRAY_BUFFER, _painter.Vertices());
    // The vertex array remembers this binding, so it has to be bound before the upload and
    // released after the draws.
    _indices.Upload(GL_ELEMENT_ARRAY_BUFFER, _painter.Indices());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are expected with alpha multiplied in; the fragment shader keeps to this by scaling
    // all four channels by the ink.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<Painter::Batch>& batches = _painter.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const size_t first = batches[i].firstIndex;
        // A batch ends where the next begins: starts of 0, 60 and 90 among 120 indices give 60, 30
        // and 30.
        const size_t count = (i + 1 < batches.size() ? batches[i + 1].firstIndex : _painter.Indices().size()) - first;
        if (count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batches[i].texture != 0 ? batches[i].texture : _atlasTexture.Id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        Gl::Count(_stats, count / 3);
    }
    glBindVertexArray(0);
}

// A picture that cannot be read is logged and comes back empty, so the exception does not end the
// frame.
Atlas::Pixels CanvasPass::Rasterise(const std::string& sprite, int longerSide) {
    try {
        const Bitmap bitmap = Bitmap::Decode(GetContent().Read(Sprite(sprite)), longerSide);
        const auto* bytes = reinterpret_cast<const uint8_t*>(bitmap.pixels.data());
        return {bitmap.size.x, bitmap.size.y, {bytes, bytes + bitmap.pixels.size() * sizeof(Rgba8)}};
    } catch (const std::exception& error) {
        Log::Error("Cannot read the picture {}: {}", sprite, error.what());
        return {};
    }
}

// Null sends a picture to the atlas. Large ones and those that `FindTarget` knows are drawn from
// their own texture, which costs a batch.
std::optional<Atlas::Entry> CanvasPass::FindOwnTexture(const std::string& sprite, int longerSide) {
    if (longerSide <= Atlas::LargestSprite && !_textures.FindTarget(sprite)) return std::nullopt;
    const Gl::Texture& texture = _textures.Get(sprite, longerSide);
    return Atlas::Entry{.uv = {{0, 1}, {1, 0}}, .box = {Vec2(0), Vec2(texture.Size())}, .texture = texture.Id()};
}

void CanvasPass::Upload(int x, int y, const Atlas::Pixels& pixels) {
    _atlasTexture.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
}

}  // namespace Engine
