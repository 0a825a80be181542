#pragma once

#include <optional>

#include "engine/render/gl/gl.h"

namespace Engine::Gl {

/// A picture with depth in which a scene is drawn, before it is copied into its place with smooth edges.
class SceneTarget {
public:
    /// Multisampling looks best, but takes a software driver nearly as long as the scene itself.
    enum class Smoothing { Multisample, Filter };

    /// `format` must be that of the framebuffers that it is resolved into.
    SceneTarget(GLenum format, Smoothing smoothing);

    /// Makes this the target of drawing, cleared to transparent black.
    void Begin(glm::ivec2 size);
    /// Leaves `framebuffer` as the target of drawing, with blending on and the depth test off.
    void ResolveInto(GLuint framebuffer) const;

private:
    void Resize(glm::ivec2 size);

    GLenum _format;
    glm::ivec2 _size{0};
    Framebuffer _framebuffer;
    Renderbuffer _samples;
    Renderbuffer _depth;
    Texture _unfiltered;
    std::optional<Program> _filter;
    VertexArray _noAttributes;
};

}  // namespace Engine::Gl
