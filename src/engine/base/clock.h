#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The game's clocks, in seconds. They move only when they are told to, which makes a run repeatable.
class Clock {
public:
    static constexpr float FixedStep = 0.02F;
    /// A longer frame slows the game down instead of throwing bodies through walls.
    static constexpr float MaxDelta = 0.1F;

    /// `wallClock` gives the seconds since 1970; without it the wall clock is `wallStart` plus the real time.
    explicit Clock(std::function<double()> wallClock = {}, double wallStart = 0)
        : _wallClock(std::move(wallClock)), _wallOffset(wallStart) {}

    /// The scaled length of this frame, or of the fixed step while one runs.
    float Delta() const { return _inFixedStep ? FixedStep : _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    /// Scaled game time.
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    /// Time since the start, unclamped and with the time in the background.
    double Real() const { return _real; }
    /// Seconds since 1970, UTC. The player can set it back.
    double Wall() const { return _wallClock ? _wallClock() : _wallOffset + _real; }
    int64_t Frame() const { return _frame; }
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    float FixedStepFraction() const { return static_cast<float>(_unsteppedTime / FixedStep); }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    void BeginFrame(float seconds);
    /// Enters the next fixed step if one is due, else leaves the last.
    bool NextFixedStep();
    void PassInBackground(double seconds) { _real += seconds; }
    /// Sets a virtual wall clock forward or back.
    void ShiftWall(double seconds) { _wallOffset += seconds; }

private:
    std::function<double()> _wallClock;
    double _wallOffset;
    double _now = 0;
    double _unscaledNow = 0;
    double _real = 0;
    double _unsteppedTime = 0;
    int64_t _frame = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    bool _inFixedStep = false;
};

}  // namespace Engine
