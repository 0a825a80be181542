/*
 * Draws a frame in a fixed order: listeners make their last changes, the shape index is refreshed,
 * cameras with a texture draw their pictures, and then the main camera draws the screen. Both
 * kinds of view go through the same scene drawing, which gathers sprites and shapes for one view
 * and renders them into a multisampled or filtered target. That target is then resolved into a
 * texture or the screen. The passes share one texture cache and one set of counts, so the stats
 * cover all views of a frame.
 */
#include "engine/render/renderer.h"

#include "engine/render/active_list.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/canvas/canvas_pass.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/effect.h"
#include "engine/render/environment.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Smoothing = Gl::SceneTarget::Smoothing;
using FirstRow = Gl::SceneTarget::FirstRow;

/// Shaders count time in floats, which grow coarse after hours.
constexpr double ShaderTimePeriod = 7200;

}  // namespace

struct Renderer::Passes {
    explicit Passes(Output output) : output(output) {}

    GLuint Screen() const { return output == Output::Window ? 0 : offscreen.Id(); }
    void Resize(glm::ivec2 newSize);
    void DrawScene(World& world, const View& view, bool sky, Gl::SceneTarget& target);
    void DrawTextureCamera(World& world, const Camera& camera);
    void DrawScreen(World& world);

    Output output;
    glm::ivec2 size{0};
    RenderStats stats;
    Gl::SceneTarget screenTarget{Gl::IsSoftwareDriver() ? Smoothing::Filter : Smoothing::Multisample};
    Gl::SceneTarget textureTarget{Gl::IsSoftwareDriver() ? Smoothing::Filter : Smoothing::Multisample};
    Gl::Framebuffer offscreen;
    Gl::Texture offscreenPicture;
    Gl::Framebuffer cameraFramebuffer;
    // Must stay above the two passes, as `stats` must: members are built in order, and the passes
    // are given references to both.
    TextureCache textures;
    ScenePass scene{textures, stats};
    CanvasPass canvases{textures, stats};
    SpriteBatch sprites;
};

void Renderer::Passes::Resize(glm::ivec2 newSize) {
    // The exchange comes first so that the size is stored for a window too; only the offscreen
    // picture needs new storage.
    if (std::exchange(size, newSize) == newSize || output == Output::Window) return;
    offscreenPicture.Upload(size, GL_RGBA, nullptr);
    Gl::DrawInto(offscreen, offscreenPicture);
}

void Renderer::Passes::DrawScene(World& world, const View& view, bool sky, Gl::SceneTarget& target) {
    // Effects paint for a particular view, so the batch is filled anew for each one.
    sprites.Clear();
    for (Effect* effect : world.Shared<ActiveList<Effect>>().All()) {
        if (view.Shows(effect->Object().Layer())) effect->Paint(sprites, view);
    }

    ShapeIndex& shapes = world.Shared<ShapeIndex>();
    // The time is wrapped while still a double: 7265 seconds become 65 before the cast to float
    // can lose precision.
    SceneContent content{.atmosphere = Environment::Current(),
                         .bounds = shapes.Spheres(),
                         .records = shapes.Records(),
                         .sprites = sprites,
                         .seconds = static_cast<float>(std::fmod(world.GetClock().Now(), ShaderTimePeriod)),
                         .sky = sky};
    if (const BlobShadow* blob = BlobShadow::Foremost(view)) {
        if (const SceneObject* owner = blob->Object().Parent()) shapes.SpareFromBlob(*owner);
        content.blob = {blob->Object().Position(), blob->size};
        content.blobReach = {blob->farClip, blob->strength};
    }
    scene.Draw(content, view, target);
}

void Renderer::Passes::DrawTextureCamera(World& world, const Camera& camera) {
    const glm::ivec2 pixels = camera.TextureSize();
    Gl::DrawInto(cameraFramebuffer, textures.Target(camera.Texture().Id(), pixels));
    DrawScene(world, camera.ViewAt(pixels), camera.ShowsSky(), textureTarget);
    // Pictures are stored top row first, unlike the screen, and `ReadPicture` relies on it.
    textureTarget.ResolveInto(cameraFramebuffer.Id(), FirstRow::Top);
}

void Renderer::Passes::DrawScreen(World& world) {
    const Camera* camera = Camera::Main();
    View view = camera ? camera->ViewAt(size) : View(Vec3(0), {}, {}, size);
    // With an empty mask no layer is shown, so a world without a main camera still gets its sky
    // and UI.
    if (!camera || !camera->ShowsWorld()) view.cullingMask = 0;
    DrawScene(world, view, !camera || camera->ShowsSky(), screenTarget);
    // Canvases in the world go into the target before it is resolved, and those of the screen on
    // top of the result.
    canvases.DrawWorld(world, view);
    screenTarget.ResolveInto(Screen(), FirstRow::Bottom);
    canvases.DrawScreen(world, size);
}

Renderer::Renderer(Output output) : _passes(std::make_unique<Passes>(output)) {}

// Defined here because the unique pointer can only delete `Passes` where its definition is known.
Renderer::~Renderer() = default;

void Renderer::Draw(World& world, glm::ivec2 size) {
    _passes->stats = {};
    // A size of 0, as a minimised window may report, becomes 1, so targets are never empty.
    _passes->Resize(glm::max(size, 1));
    world.Hooks.OnBeforeDraw.Raise();
    // Comes after the listeners, so that what they move or change is in this frame.
    world.Shared<ShapeIndex>().Refresh();
    for (const Camera* camera : world.Shared<ActiveList<Camera>>().All()) {
        if (camera->Texture()) _passes->DrawTextureCamera(world, *camera);
    }
    _passes->DrawScreen(world);
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadFrame() {
    const glm::ivec2 size = _passes->size;
    Bitmap frame(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _passes->Screen());
    // OpenGL counts rows from the bottom, so they are read one by one in reverse: at a height of
    // 720, row 0 of the bitmap is row 719.
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &frame.At(0, y));
    for (Rgba8& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

Bitmap Renderer::ReadPicture(const std::string& id) {
    const Gl::Texture* texture = _passes->textures.FindTarget(id);
    if (!texture) throw std::runtime_error("no camera has drawn into " + id);
    Bitmap picture(texture->Size());
    Gl::DrawInto(_passes->cameraFramebuffer, *texture);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Renderer::SavePng(const std::string& path) {
    ReadFrame().SavePng(path);
}

RenderStats Renderer::Stats() const {
    return _passes->stats;
}

}  // namespace Engine
