#include "engine/render/gl/render_target.h"

namespace Engine::Gl {

void SceneTarget::Begin(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (size != _size) {
        _size = size;
        const auto attach = [size](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
            constexpr int Samples = 4;  // Every OpenGL ES 3 driver has these.
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
        };
        attach(_color, _format, GL_COLOR_ATTACHMENT0);
        attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace Engine::Gl
