/*
 * Turns queued device events into the state of keys, pointers and axes for one frame. Push only
 * stores an event; BeginFrame clears the last frame's changes, applies the queue in order and then
 * moves the keyed axes. Button queries and keyed axes ignore the keys while `_typing` is set, but
 * the queries by key name do not. An unknown key is ignored in an event, yet throws in a query.
 */
#include "engine/input/input_state.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Engine {
namespace {

Key RequireKey(std::string_view name) {
    if (const auto key = FindKey(name)) return *key;
    throw std::invalid_argument(fmt::format("there is no key named \"{}\"", name));
}

template <class Binding>
std::size_t IndexOfBinding(const std::vector<Binding>& bindings, std::string_view name, std::string_view kind) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].name == name) return i;
    }
    throw std::invalid_argument(fmt::format("input.json binds no {} named \"{}\"", kind, name));
}

}  // namespace

InputState::InputState(World& world) {
    ReadField(world.GetContent().Open("input.json"), _bindings);
    // One state for each bound axis at the same index, so that AxisIndex serves both vectors.
    _axes.resize(_bindings.axes.size());
    world.Hooks.OnFrameBegin.Subscribe(this, [this] { BeginFrame(Time().UnscaledDelta()); });
}

void InputState::Push(InputEvent event) {
    _queue.push_back(std::move(event));
}

void InputState::BeginFrame(float unscaledDeltaTime) {
    _deltaTime = unscaledDeltaTime;
    // `_held` is left alone, because it carries over from frame to frame.
    _pressed = _released = _typed = {};
    _pointerEvents.clear();
    _mouseDelta = {};
    _wheel = 0;
    _typedText.clear();

    // Comes after the clearing, or the Cancel it reports would be lost.
    if (IsCursorLocked()) CancelPointer(PointerEvent::Mouse);
    for (const InputEvent& event : _queue) std::visit([this](const auto& each) { Apply(each); }, event);
    _queue.clear();
    // Runs after the queue, so a key pressed in this frame already moves its axis.
    MoveKeyedAxes();
}

void InputState::Apply(const KeyEvent& event) {
    const auto key = FindKey(event.key);
    if (!key) return;
    if (event.down) _typed.set(*key);
    // A repeat counts as typed only. After a ReleaseAllEvent, the repeats of a key that is still
    // down therefore do not press it again.
    if (!event.repeat) SetKey(*key, event.down);
}

void InputState::SetKey(Key key, bool down) {
    // A second down without an up is no new press. A tap within one frame sets both `_pressed` and
    // `_released`, so it is not missed although `_held` ends up false.
    if (_held[key] == down) return;
    _held[key] = down;
    (down ? _pressed : _released).set(key);
}

void InputState::Apply(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    const bool isMouse = event.id == PointerEvent::Mouse;
    // Done before the check for a locked cursor, so the button still works as a key then. Cancel
    // lets go of it just as Up does.
    if (isMouse && event.phase != Phase::Move) SetKey(RequireKey("Mouse Left"), event.phase == Phase::Down);
    if (isMouse && IsCursorLocked()) return;
    if (isMouse) _mousePosition = event.position;

    if (event.phase == Phase::Down) {
        // If the Up of an earlier press never came, that press is cancelled first, which keeps
        // each id in `_pointersDown` at most once.
        CancelPointer(event.id);
        _pointersDown.push_back(event);
    } else if (const auto down = std::ranges::find(_pointersDown, event.id, &PointerEvent::id);
               down == _pointersDown.end()) {
        // Only the mouse can hover. Anything else is the tail of a press that was cancelled.
        if (!isMouse || event.phase != Phase::Move) return;
    } else if (event.phase == Phase::Move) {
        down->position = event.position;
    } else {
        _pointersDown.erase(down);
    }
    _pointerEvents.push_back(event);
}

void InputState::CancelPointer(int id) {
    const auto down = std::ranges::find(_pointersDown, id, &PointerEvent::id);
    if (down == _pointersDown.end()) return;
    // Reports the last known position of the press, and must do so before the erase makes `down`
    // invalid.
    _pointerEvents.push_back({PointerEvent::Phase::Cancel, id, down->position});
    _pointersDown.erase(down);
}

void InputState::Apply(const ReleaseAllEvent&) {
    // Must come before the reset, which would leave nothing to report as released.
    _released |= _held;
    _held.reset();
    _sticks = {};
    while (!_pointersDown.empty()) CancelPointer(_pointersDown.front().id);
}

void InputState::MoveKeyedAxes() {
    // While typing, the keys count as let go, so the axes glide back to rest instead of sticking.
    const KeySet held = _typing ? KeySet() : _held;
    for (std::size_t i = 0; i < _axes.size(); ++i) {
        const AxisBinding& binding = _bindings.axes[i];
        // Opposite directions cancel out, 1 - 1 = 0, and two keys for the same direction still
        // count as 1.
        const auto target = static_cast<float>((held & binding.positive).any() - (held & binding.negative).any());
        float& value = _axes[i].keys;
        // Turning round starts from rest, or the climber would slide on the wrong way for a moment.
        if (target * value < 0) value = 0;
        // With a keyRate of 10 and a frame of 0.02 s the step is 0.2, so going from rest to 1
        // takes five frames.
        value = MoveTowards(value, target, binding.keyRate * _deltaTime);
    }
}

bool InputState::AnyOf(const KeySet& state, std::string_view button) const {
    // The name is looked up before `_typing` is tested, so an unknown button throws even while
    // typing.
    const KeySet& keys = _bindings.buttons[IndexOfBinding(_bindings.buttons, button, "button")].keys;
    return !_typing && (state & keys).any();
}

bool InputState::IsHeld(std::string_view button) const {
    return AnyOf(_held, button);
}

bool InputState::WasPressed(std::string_view button) const {
    return AnyOf(_pressed, button);
}

bool InputState::WasReleased(std::string_view button) const {
    return AnyOf(_released, button);
}

std::size_t InputState::AxisIndex(std::string_view axis) const {
    return IndexOfBinding(_bindings.axes, axis, "axis");
}

float InputState::AxisValue(std::string_view axis) const {
    const std::size_t index = AxisIndex(axis);
    const AxisBinding& binding = _bindings.axes[index];
    const int component = binding.vertical ? 1 : 0;
    const float tilt = binding.stick ? StickValue(*binding.stick)[component] * binding.stickScale : 0;
    const float others = _axes[index].keys + _axes[index].onScreen;
    // Without the mouse the sum is limited: keys at 1 and a tilt of 0.5 give 1, not 1.5.
    if (binding.mouseScale == 0) return std::clamp(tilt + others, -1.0F, 1.0F);
    // Pixels count downwards, while a positive axis value means up.
    const Vec2 mouse{_mouseDelta.x, -_mouseDelta.y};
    // Mouse movement already belongs to one frame, so only the tilt, a speed, is multiplied by the
    // frame time. At a stickScale of 100, half tilt for 0.02 s adds 1.
    return mouse[component] * binding.mouseScale + tilt * _deltaTime + others;
}

void InputState::SetOnScreenAxis(std::string_view axis, float value) {
    // Stays until it is set again, since BeginFrame does not clear it.
    _axes[AxisIndex(axis)].onScreen = value;
}

bool InputState::IsKeyHeld(std::string_view key) const {
    return _held[RequireKey(key)];
}

bool InputState::WasKeyPressed(std::string_view key) const {
    return _pressed[RequireKey(key)];
}

bool InputState::WasKeyTyped(std::string_view key) const {
    return _typed[RequireKey(key)];
}

Vec2 InputState::StickValue(Stick stick) const {
    const Vec2 raw = _sticks[static_cast<int>(stick)];
    // Keeps the direction and rescales the length, so the value grows from 0 at the edge of the
    // dead zone instead of jumping. With a zone of 0.2, a tilt of 0.6 gives 0.4 / 0.8 = 0.5.
    return Normalized(raw) * InverseLerp(_bindings.stickDeadZone, 1, Length(raw));
}

}  // namespace Engine
