#include "tools/drive/autopilot/controls.h"

#include "engine/render/cameras/camera.h"
#include "engine/ui/inspection.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr float StickDeadZone = 0.15F;  ///< As in content/input.json.

Vec3 CameraAhead() {
    const Camera* camera = Camera::Main();
    return camera ? Normalized(Horizontal(camera->Object().Forward())) : Axis::Forward;
}

bool Lists(const std::vector<std::string>& keys, const std::string& key) { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace

Controls::~Controls() {
    _stick = Vec2(0);
    _wantedKeys.clear();
    if (_session.IsRunning()) Send();
}

void Controls::Move(Vec3 direction) {
    const Vec3 ahead = CameraAhead();
    const Vec2 tilt(Dot(direction, Cross(Axis::Up, ahead)), Dot(direction, ahead));
    _stick = Normalized(tilt) * Lerp(StickDeadZone, 1.0F, Length(tilt));
}

void Controls::Follow(const Cragspire::Levels::StepInput& input) {
    input.climbUp ? Stick({0, 1}) : Move(input.move);
    if (input.run) Hold("Left Shift");
    if (input.jump) Press("Space");
}

bool Controls::Press(const std::string& key) {
    if (Lists(_heldKeys, key)) return false;
    Hold(key);
    return true;
}

void Controls::LookAlong(Vec3 direction) {
    constexpr float PixelsPerDegreeSecond = 8;
    const float error = SignedAngle(CameraAhead(), Horizontal(direction), Axis::Up);
    _session.Input().Push(MouseMotionEvent{{error * PixelsPerDegreeSecond * _session.FrameTime(), 0}});
}

bool Controls::Tap(std::string_view name) {
    if (_release) return true;
    for (const UiItem& item : InspectUi()) {
        const std::optional<Vec2> point = item.isInteractable && item.path.ends_with(name) ? TapPoint(*item.object) : std::nullopt;
        if (!point) continue;
        _session.Input().Push(PointerEvent{PointerEvent::Phase::Down, _session.PointerId(), *point});
        _release = PointerEvent{PointerEvent::Phase::Up, _session.PointerId(), *point};
        _hasJustTapped = true;
        return true;
    }
    return false;
}

void Controls::Send() {
    InputState& input = _session.Input();
    input.Push(StickEvent{Engine::Stick::Left, std::exchange(_stick, Vec2(0))});
    for (const std::string& key : _heldKeys) {
        if (!Lists(_wantedKeys, key)) input.Push(KeyEvent{key, false});
    }
    for (const std::string& key : _wantedKeys) {
        if (!Lists(_heldKeys, key)) input.Push(KeyEvent{key, true});
    }
    _heldKeys = std::exchange(_wantedKeys, {});
    if (!std::exchange(_hasJustTapped, false) && _release) input.Push(*std::exchange(_release, std::nullopt));
}

}  // namespace Drive
