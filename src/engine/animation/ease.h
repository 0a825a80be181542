#pragma once

namespace Engine {

/// How a change gathers and loses speed. `InFlash` is a single quadratic rise.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    InFlash,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Progress at time `t`: exactly 0 up to time 0 and exactly 1 from time 1. Some eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace Engine
