#pragma once

#include <optional>

#include "engine/animation/spline_path.h"
#include "engine/scene/component.h"

namespace Engine {

/// A smooth curve through points in its object's space.
class Spline final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world space. `t` is the share of the length, clamped to [0, 1].
    SplinePoint Evaluate(float t) const;

private:
    std::vector<Vec3> _points;
    bool _closed = false;
    mutable std::optional<SplinePath> _path;  ///< Built on first use, as the object may never be active.
};

/// Carries its object along a spline, by itself or to the elapsed time that it is given.
class SplineAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Puts the object where the elapsed time has it, playing or not, so that it is never seen where it was made.
    void OnStart() override { SetElapsedTime(_elapsedTime); }
    void Update() override;

    const Spline& GetSpline() const { return *_spline; }
    float Duration() const { return _duration; }
    float ElapsedTime() const { return _elapsedTime; }
    /// Places the object at once. Past the duration it starts over if it loops, else it stays at the end.
    void SetElapsedTime(float seconds);

    bool IsPlaying() const { return _isPlaying; }
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }

private:
    Ref<Spline> _spline;
    float _duration = 1;  ///< Seconds for the whole length.
    float _elapsedTime = 0;
    bool _isPlaying = false;
    bool _loops = false;
    bool _aligns = true;  ///< Whether the object faces the way it goes.
};

}  // namespace Engine
