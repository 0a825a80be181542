/*
 * Turns what a pilot asks for during a frame into input events of the session. Move, Hold and
 * Press only note the wish in the stick and the list of wanted keys, while the camera and tap
 * methods push an event at once and raise a flag. Send closes the frame: it compares the wishes
 * with what is still down and releases whatever was not renewed, so every wish has to come before
 * it.
 */
#include "tools/drive/autopilot/controls.h"

#include "engine/render/cameras/camera.h"
#include "engine/ui/inspection.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr float StickDeadZone = 0.15F;  ///< As in content/input.json.

constexpr int LookFinger = 9;

struct TouchButton {
    std::string_view key;
    std::string_view path;
    int finger;
};
// The finger numbers differ from each other and from LookFinger, so that buttons can be held while
// the thumb looks round.
constexpr TouchButton TouchButtons[] = {
    {"Space", "Controls/Jump", 7}, {"Left Shift", "Controls/Run", 8}, {"Mouse Left", "Sight/Fire", 10}};

std::optional<Vec2> ButtonPoint(std::string_view pathEnd) {
    for (const UiItem& item : InspectUi()) {
        if (!item.isInteractable || !item.path.ends_with(pathEnd)) continue;
        if (const std::optional<Vec2> point = TapPoint(*item.object)) return point;
    }
    return std::nullopt;
}

Vec3 CameraAhead() {
    const Camera* camera = Camera::Main();
    return camera ? Normalized(Horizontal(camera->Object().Forward())) : Axis::Forward;
}

bool Lists(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

// With no wishes left, Send centres the stick and releases the held keys.
Controls::~Controls() {
    _stick = Vec2(0);
    _wantedKeys.clear();
    if (_session.IsRunning()) Send();
}

void Controls::Move(Vec3 direction) {
    const Vec3 ahead = CameraAhead();
    const Vec2 tilt(Dot(direction, Cross(Axis::Up, ahead)), Dot(direction, ahead));
    // The length is mapped onto the range above the dead zone, so that a gentle tilt still counts:
    // 0.5 becomes 0.15 + 0.85 * 0.5 = 0.575.
    _stick = Normalized(tilt) * Lerp(StickDeadZone, 1.0F, Length(tilt));
}

void Controls::Follow(const Cragspire::Levels::StepInput& input) {
    input.climbUp ? Stick(Normalized(Vec2(input.move.x, input.move.z))) : Move(input.move);
    if (input.run) Hold("Left Shift");
    if (input.jump) Press("Space");
}

bool Controls::Press(const std::string& key) {
    // Not asking for the held key lets Send release it, so that a call in the next frame can press
    // it afresh.
    if (Lists(_heldKeys, key)) return false;
    Hold(key);
    return true;
}

void Controls::LookAlong(Vec3 direction) {
    constexpr float PixelsPerDegreeSecond = 8;
    const float error = SignedAngle(CameraAhead(), Horizontal(direction), Axis::Up);
    // Proportional to the error, so the turn slows as it closes in: 90 degrees off at 60 frames a
    // second gives 90 * 8 / 60 = 12 pixels.
    _session.Input().Push(MouseMotionEvent{{error * PixelsPerDegreeSecond * _session.FrameTime(), 0}});
}

float Controls::Aim(Vec3 direction) {
    constexpr float PixelsPerDegreeSecond = 40;
    const auto dip = [](Vec3 way) { return Degrees(std::atan2(-way.y, Length(Horizontal(way)))); };
    const Vec2 error(SignedAngle(CameraAhead(), Horizontal(direction), Axis::Up),
                     dip(direction) - dip(Camera::Main()->Object().Forward()));
    const Vec2 pixels = error * PixelsPerDegreeSecond * _session.FrameTime();
    _session.GetOptions().touch ? Swipe(pixels) : _session.Input().Push(MouseMotionEvent{pixels});
    // Measured before this frame's motion takes effect.
    return Length(error);
}

/// The thumb starts afresh before it slides off the pad.
void Controls::Swipe(Vec2 pixels) {
    const Vec2 screen = _session.Input().GetScreen().Size();
    const Vec2 home = screen * Vec2(0.6F, 0.4F);
    // Returning without the flag makes Send lift the thumb, and the next swipe lands at home
    // again. On a screen 1080 pixels high that happens beyond 270 pixels.
    if (_thumb && Length(*_thumb - home) > screen.y / 4) return;
    const PointerEvent::Phase phase = _thumb ? PointerEvent::Phase::Move : PointerEvent::Phase::Down;
    _thumb = _thumb ? *_thumb + pixels : home;
    _session.Input().Push(PointerEvent{phase, LookFinger, *_thumb});
    _hasJustSwiped = true;
}

void Controls::LiftThumb() {
    if (_thumb)
        _session.Input().Push(PointerEvent{PointerEvent::Phase::Up, LookFinger, *std::exchange(_thumb, std::nullopt)});
}

bool Controls::Tap(std::string_view name) {
    if (_release) return true;
    const std::optional<Vec2> point = ButtonPoint(name);
    if (!point) return false;
    TapAt(*point);
    return true;
}

void Controls::TapAt(Vec2 pixel) {
    if (_release) return;
    _session.Input().Push(PointerEvent{PointerEvent::Phase::Down, _session.PointerId(), pixel});
    // Kept over this frame's Send, which only clears the flag; the one after it pushes the
    // release.
    _release = PointerEvent{PointerEvent::Phase::Up, _session.PointerId(), pixel};
    _hasJustTapped = true;
}

/// The touch layout listens only to its own buttons for what they do.
void Controls::SendKey(const std::string& key, bool isDown) {
    const auto* button = std::ranges::find(TouchButtons, key, &TouchButton::key);
    if (!_session.GetOptions().touch || button == std::end(TouchButtons))
        return _session.Input().Push(KeyEvent{key, isDown});
    const std::optional<Vec2> point = ButtonPoint(button->path);
    // A release goes out even if the button has vanished, or the finger would stay down.
    if (point || !isDown)
        _session.Input().Push(PointerEvent{isDown ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, button->finger,
                                           point.value_or(Vec2(0))});
}

void Controls::Send() {
    InputState& input = _session.Input();
    input.Push(StickEvent{Engine::Stick::Left, std::exchange(_stick, Vec2(0))});
    // A key in both lists sends nothing and simply stays down.
    for (const std::string& key : _heldKeys) {
        if (!Lists(_wantedKeys, key)) SendKey(key, false);
    }
    for (const std::string& key : _wantedKeys) {
        if (!Lists(_heldKeys, key)) SendKey(key, true);
    }
    _heldKeys = std::exchange(_wantedKeys, {});
    if (!std::exchange(_hasJustSwiped, false)) LiftThumb();
    if (!std::exchange(_hasJustTapped, false) && _release) input.Push(*std::exchange(_release, std::nullopt));
}

}  // namespace Drive
