#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace Engine {

class World;
struct Bitmap;

/// What one frame sent to the graphics driver.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws a world. An OpenGL ES 3 context must be current from construction to destruction; it needs no depth buffer
/// and no multisampling, since the renderer brings its own.
class Renderer {
public:
    enum class Output { Window, Offscreen };

    /// Throws `std::runtime_error` when the driver refuses a shader.
    explicit Renderer(Output output);
    ~Renderer();

    /// Draws the scene and the UI at `size` pixels. The caller swaps the window's buffers.
    void Draw(World& world, glm::ivec2 size);
    /// Waits until the driver has finished drawing.
    void Finish();
    /// The frame last drawn, which must not have been swapped yet.
    Bitmap ReadFrame();
    /// What a camera last drew into the picture `id`, its colours multiplied by alpha. Throws when none has.
    Bitmap ReadPicture(const std::string& id);
    /// Writes the frame last drawn. Throws `std::runtime_error` on failure.
    void SavePng(const std::string& path);
    /// Of the frame last drawn.
    RenderStats Stats() const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace Engine
