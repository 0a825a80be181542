#pragma once

#include "core/game.h"

namespace Engine {
class Rect;
}

namespace Cragspire::UI::Levels {

/// The bars above and below the picture during an intro. Each is anchored to its edge of the screen by its middle.
class LinesAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    /// Closes them, from their full height. The handle may be awaited or dropped.
    TaskHandle Hide() { return Play(true); }

private:
    TaskHandle Play(bool reverse);
    Task<> Animation(bool reverse);
    void SetHeight(float height) const;

    Ref<Rect> _lineUp;
    Ref<Rect> _lineDown;
    float _animateSpeed = 2;      ///< Whole animations a second.
    bool _useMethodCall = false;  ///< They are open from the start, instead of opening when enabled.
    float _startSize = 0;
    TaskHandle _animation;
};

}  // namespace Cragspire::UI::Levels
