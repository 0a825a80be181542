#pragma once

#include "engine/render/gl/gl.h"

namespace Engine::Gl {

/// A picture with depth in which a scene is drawn, before it is copied into its place with smooth edges.
class SceneTarget {
public:
    /// Multisampling looks best, but takes a software driver nearly as long as the scene itself.
    enum class Smoothing { Multisample, Filter };

    /// A window has the picture's bottom in its first row, and a texture the top.
    enum class FirstRow { Bottom, Top };

    explicit SceneTarget(Smoothing smoothing);

    /// Makes this the target of drawing, cleared to transparent black.
    void Begin(glm::ivec2 size);
    /// Leaves `framebuffer` as the target of drawing, with blending on and the depth test off.
    void ResolveInto(GLuint framebuffer, FirstRow firstRow) const;

private:
    void Resize(glm::ivec2 size);

    bool _multisampled;
    glm::ivec2 _size{0};
    Framebuffer _framebuffer;
    Renderbuffer _samples;
    Renderbuffer _depth;
    Texture _picture;
    Framebuffer _resolved;
    Program _copy;
    VertexArray _noAttributes;
};

}  // namespace Engine::Gl
