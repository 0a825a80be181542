#include "engine/render/passes/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {

ShadowArea::ShadowArea(const View& view, Vec3 toSun)
    : center(view.position + view.Forward() * (Radius * 0.72F)), _toSun(toSun) {
    constexpr float CasterReach = 70;  // Metres towards the sun.
    const float texel = 2 * Radius / static_cast<float>(ShadowMap::Side());
    const Quat toLight = Inverse(LookRotation(-toSun));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 at = glm::round(toLight * center / texel) * texel;
    viewProjection =
        glm::orthoLH_NO(at.x - Radius, at.x + Radius, at.y - Radius, at.y + Radius, at.z - CasterReach, at.z + Radius) *
        glm::mat4_cast(toLight);
}

Mat4 ShadowArea::ToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * viewProjection;
}

bool ShadowArea::MayShadow(Vec4 caster, const Frustum& seen) const {
    // A surface reads the map a little off itself: raised along its normal, and filtered.
    constexpr float ReadAside = 0.25F;  // Metres.
    const Vec4 reach(Vec3(caster), caster.w + ReadAside);
    // The shadow runs away from the sun, and shows only within the ball.
    const Vec3 from(caster);
    const float toNearest = Dot(center - from, -_toSun);
    if (Distance(from - _toSun * std::max(toNearest, 0.0F), center) > Radius + reach.w) return false;
    return seen.TouchesPath(reach, from - _toSun * std::max(toNearest + Radius, 0.0F));
}

bool BlobColumn::Touches(Vec4 sphere) const {
    constexpr float Above = 0.1F;  // Metres above its origin that it darkens, as the surface shader has it.
    const Vec2 apart(sphere.x - disc.x, sphere.z - disc.z);
    return disc.w > 0 && SqrLength(apart) < (disc.w + sphere.w) * (disc.w + sphere.w) &&
           sphere.y - sphere.w < disc.y + Above && sphere.y + sphere.w > disc.y - depth;
}

int ShadowMap::Side() {
    return Gl::IsSoftwareDriver() ? 1280 : 2048;
}

ShadowMap::ShadowMap() {
    _depth.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, Side(), Side());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, Side(), Side());
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Engine
