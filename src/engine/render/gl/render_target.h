#pragma once

#include "engine/render/gl/gl.h"

namespace Engine::Gl {

/// A multisampled picture with depth, in which a scene is drawn before it is resolved into its place.
class SceneTarget {
public:
    /// `format` must be that of the framebuffers that it is resolved into.
    explicit SceneTarget(GLenum format) : _format(format) {}

    /// Makes this the target of drawing, cleared to transparent black.
    void Begin(glm::ivec2 size);
    /// Copies the smoothed picture to `framebuffer`, which becomes the target of drawing.
    void ResolveInto(GLuint framebuffer) const;

private:
    GLenum _format;
    glm::ivec2 _size{0};
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

}  // namespace Engine::Gl
