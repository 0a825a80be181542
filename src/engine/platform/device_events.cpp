/*
 * Sorts SDL events into the game's own input events and pushes them into one InputState. Pointer
 * positions leave here in screen pixels, whether they came as window points from a mouse or as
 * fractions from a finger. Gamepad buttons and triggers travel as named keys. Finger slots and
 * stick positions are remembered between events, because SDL reports one finger or one axis at a
 * time.
 */
#include "engine/platform/device_events.h"

#include <SDL.h>

#include "engine/platform/app_window.h"

namespace Engine {
namespace {

// Pad buttons are pushed as the same KeyEvent as keyboard keys, and the prefix tells them apart;
// an unlisted button gives an empty name.
const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Pad A";
        case SDL_CONTROLLER_BUTTON_B: return "Pad B";
        case SDL_CONTROLLER_BUTTON_X: return "Pad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
        case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad Left Stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad Right Stick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad Left Shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad Right Shoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
        default: return "";
    }
}

}  // namespace

void DeviceEvents::Handle(const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By place, not by letter: WASD stays a cluster on every layout.
            return _input.Push(KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN,
                                        event.key.repeat != 0});
        case SDL_TEXTINPUT: return _input.Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
            // Relative motion stays in SDL's units and is pushed apart from the position, as it
            // goes on while a locked cursor stands still.
            _input.Push(MouseMotionEvent{{event.motion.xrel, event.motion.yrel}});
            return _input.Push(PointerEvent{Phase::Move, PointerEvent::Mouse,
                                            Vec2(event.motion.x, event.motion.y) * _window.PixelsPerPoint()});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEWHEEL: return _input.Push(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return HandleFinger(event, Phase::Down);
        case SDL_FINGERMOTION: return HandleFinger(event, Phase::Move);
        case SDL_FINGERUP: return HandleFinger(event, Phase::Up);
        // SDL sends a pad's button and axis events only once it is opened. `which` is a device
        // index here but an instance id on removal.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // The next stick event pushes both sticks whole, so an old tilt left here would come
            // back with it.
            _leftStick = _rightStick = {};
            return _input.Push(ReleaseAllEvent{});
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return _input.Push(KeyEvent{PadButtonName(event.cbutton.button), event.cbutton.state == SDL_PRESSED});
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event);
        default: return;
    }
}

void DeviceEvents::HandleMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_MIDDLE) _input.Push(KeyEvent{"Mouse Middle", down});
    if (event.button.button == SDL_BUTTON_RIGHT) _input.Push(KeyEvent{"Mouse Right", down});
    if (event.button.button != SDL_BUTTON_LEFT) return;
    _input.Push(PointerEvent{down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, PointerEvent::Mouse,
                             Vec2(event.button.x, event.button.y) * _window.PixelsPerPoint()});
}

void DeviceEvents::HandleFinger(const SDL_Event& event, PointerEvent::Phase phase) {
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // The slot's index is the id the game sees. Fingers A and B get 0 and 1; when A lifts, slot 0
    // empties and the next finger takes it, while B keeps 1.
    auto slot = std::ranges::find(_fingers, std::optional<std::int64_t>(event.tfinger.fingerId));
    if (slot == _fingers.end()) {
        // A finger whose press was not taken has no slot, so its moves and lift are dropped.
        if (phase != PointerEvent::Phase::Down) return;
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
        // Growing can move the vector's storage, so the iterator is taken anew from emplace.
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = event.tfinger.fingerId;
    }
    // SDL gives fractions of the window: x 0.5 on a screen 1280 wide is 640.
    const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * _input.GetScreen().Size();
    _input.Push(PointerEvent{phase, static_cast<int>(slot - _fingers.begin()), position});
    // Emptied, not erased, since erasing would shift the ids of the fingers after it.
    if (phase == PointerEvent::Phase::Up) slot->reset();
}

void DeviceEvents::HandlePadAxis(const SDL_Event& event) {
    constexpr float triggerPoint = 0.4F;
    // Full tilt is 32767, so 16384 reads as 0.5 and counts as a pulled trigger, while 9830 reads
    // as 0.3 and does not.
    const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
    switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return _input.Push(KeyEvent{"Pad Left Trigger", value > triggerPoint});
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return _input.Push(KeyEvent{"Pad Right Trigger", value > triggerPoint});
        case SDL_CONTROLLER_AXIS_LEFTX: _leftStick.x = value; break;
        // SDL counts down as positive; the sign is turned so that up is.
        case SDL_CONTROLLER_AXIS_LEFTY: _leftStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: _rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: _rightStick.y = -value; break;
        default: return;
    }
    // An event brings one axis, so the rest of both sticks comes from what was stored before.
    _input.Push(StickEvent{Stick::Left, _leftStick});
    _input.Push(StickEvent{Stick::Right, _rightStick});
}

}  // namespace Engine
