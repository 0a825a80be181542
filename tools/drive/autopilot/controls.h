#pragma once

#include "levels/course/step_runner.h"
#include "tools/drive/session.h"

namespace Drive {

using MOSSGATE::StrideKit::Player;

/// A pilot's hands: the stick, the keys and the mouse. What is not asked for again in a frame is let go.
class Controls {
public:
    explicit Controls(Session& session) : _session(session) {}
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    /// Tilts the stick towards a direction of the world; a length under 1 is a share of the top speed.
    void Move(Engine::Vec3 direction);
    /// Tilts the stick as it is, whatever the camera shows: for ladders.
    void Stick(Engine::Vec2 tilt) { _stick = tilt; }
    /// Does what a `StepRunner` asks for.
    void Follow(const Cragspire::Levels::StepInput& input);
    /// Holds a key for this frame.
    void Hold(std::string key) { _wantedKeys.push_back(std::move(key)); }
    /// A fresh press, which has to wait a frame if the key is still down. True if it is made.
    bool Press(const std::string& key);
    /// Eases the camera round to look that way.
    void LookAlong(Engine::Vec3 direction);
    /// Turns and tilts the camera towards that direction, with the mouse or a thumb. Gives the degrees that are left.
    float Aim(Engine::Vec3 direction);
    /// Clicks the visible button whose path ends in `name`. True if there is one.
    bool Tap(std::string_view name);
    /// Clicks that pixel, unless a click is under way.
    void TapAt(Engine::Vec2 pixel);

    /// Sends what was asked for since the last call.
    void Send();

private:
    void Swipe(Engine::Vec2 pixels);
    void LiftThumb();
    void SendKey(const std::string& key, bool isDown);

    Session& _session;
    Engine::Vec2 _stick{0};
    std::vector<std::string> _wantedKeys;
    std::vector<std::string> _heldKeys;
    std::optional<Engine::PointerEvent> _release;  ///< Of a tap, due in the next frame.
    bool _hasJustTapped = false;
    std::optional<Engine::Vec2> _thumb;  ///< Where it lies on the look pad.
    bool _hasJustSwiped = false;
};

}  // namespace Drive
