/*
 * Each late update, the main camera takes its object's pose and field of view from the live
 * virtual camera, easing from wherever it stood when that camera changed. Views, rays and screen
 * points are then built from the object's pose and the lens. Shake is added only there, so it
 * never gets into the pose that a blend starts from.
 */
#include "engine/render/cameras/camera.h"

#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/render/active_list.h"
#include "engine/scene/world.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Shared<ActiveList<Camera>>().All()) {
        if (!camera->_texture) main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", lens.fieldOfView);
    fields("nearClip", lens.nearClip);
    fields("farClip", lens.farClip);
    fields("cullingMask", cullingMask);
    fields("texture", _texture);
    fields("textureSize", _textureSize);
    fields("sky", _sky);
    fields("waitsForLead", _waitsForLead);
    fields.Check("fieldOfView", lens.fieldOfView > 0 && lens.fieldOfView < 180, "must lie between 0 and 180");
    fields.Check("nearClip", lens.nearClip > 0 && lens.nearClip < lens.farClip, "must lie between 0 and farClip");
    // Clamping leaves a size in range unchanged, so one comparison covers both sides: 4096 by 512
    // becomes 2048 by 512 and fails.
    fields.Check("textureSize", _textureSize == glm::clamp(_textureSize, 1.0F, 2048.0F), "must be from 1 to 2048");
}

void Camera::OnEnable() {
    Shared<ActiveList<Camera>>().Add(*this);
    World::Current().Hooks.OnLateUpdated.Subscribe(WhileEnabled(), [this] {
        // Asked anew each time, so the role can pass between enabled cameras.
        if (Main() == this) FollowLiveCamera();
    });
}

void Camera::OnDisable() {
    Shared<ActiveList<Camera>>().Remove(*this);
}

View Camera::ViewAt(Vec2 size) const {
    View view(Object().Position(), Object().Rotation() * ShakeTurn(), lens, size);
    view.cullingMask = cullingMask.bits;
    return view;
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewAt(Shared<InputState>().GetScreen().Size()).RayThrough(pixel);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewAt(Shared<InputState>().GetScreen().Size()).ToScreen(point);
}

void Camera::FollowLiveCamera() {
    VirtualCamera* live = VirtualCamera::Live();
    if (_live != live) {
        _live = live;
        _blendStart = {Object().Position(), Object().Rotation(), lens.fieldOfView};
        // The first lead starts at Infinity, past any blend time, and so cuts; later ones blend
        // from 0.
        _blended = std::exchange(_wasLed, true) ? 0 : Infinity;
    }
    if (!live) return;

    // Unscaled, so that a window which pauses the game can still bring its own camera in.
    const float deltaTime = Time().UnscaledDelta();
    live->Track(deltaTime);
    _blended += deltaTime;
    // A blend time of 0 never counts as blending, which keeps it out of smoothstep.
    const float t = IsBlending() ? glm::smoothstep(0.0F, live->blendTime, _blended) : 1;
    Object().SetPositionAndRotation(Lerp(live->Object().Position(), _blendStart.position, 1 - t),
                                    Slerp(live->Object().Rotation(), _blendStart.rotation, 1 - t));
    lens.fieldOfView = Lerp(live->fieldOfView, _blendStart.fieldOfView, 1 - t);
}

void Camera::CutToLive() {
    // Recorded here so that the next follow sees no change and starts no blend; the object moves
    // only then.
    _live = VirtualCamera::Live();
    _blended = Infinity;
    if (_live) _wasLed = true;
}

void Camera::Shake(float degrees, float seconds) {
    _shakeDegrees = degrees;
    _shakeSeconds = seconds;
    _shakeEnd = Time().UnscaledNow() + seconds;
}

Quat Camera::ShakeTurn() const {
    const auto left = static_cast<float>(_shakeEnd - Time().UnscaledNow());
    // This also keeps a shake of 0 seconds from reaching the division below. With 4 degrees over
    // 0.5 seconds, 0.25 seconds left allows 2 degrees.
    if (left <= 0) return {};
    return Euler(Vec3(std::sin(left * 67), std::sin(left * 53), std::sin(left * 41)) *
                 (_shakeDegrees * left / _shakeSeconds));
}

}  // namespace Engine
