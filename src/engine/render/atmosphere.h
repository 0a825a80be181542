#pragma once

#include "engine/maths/color.h"
#include "engine/maths/vector.h"

namespace Engine {

/// A scene's sky and light. The defaults are a bright morning.
struct Atmosphere {
    Color sky{0.16F, 0.50F, 0.98F};
    Color horizon{0.76F, 0.92F, 1.0F};
    Color below{0.42F, 0.72F, 0.98F};  ///< The sky under the horizon.
    Color sun{1.0F, 0.97F, 0.88F};
    float sunHeight = 50;                ///< Degrees above the horizon; under 20 shadows grow long and coarse.
    float sunBearing = 215;              ///< Degrees from +z towards +x.
    Color ambient{0.72F, 0.76F, 0.92F};  ///< The light on upward faces in the shade.
    Color bounce{0.72F, 0.65F, 0.76F};   ///< The light on downward faces.
    float haze = 420;                    ///< Metres at which two thirds of a colour are lost.
    float clouds = 0.6F;                 ///< From 0, a clear sky, to 1.
    Color cloud{1, 1, 1};
    Color cloudShade{0.70F, 0.80F, 0.97F};
    float stars = 0;              ///< Their brightness, from 0 to 1.
    Color aurora{0, 0, 0, 0};     ///< The hem of the northern lights; its alpha is their brightness.
    Color auroraTop{0, 0, 0, 0};  ///< Their rays.

    Vec3 ToSun() const {
        const float height = Radians(sunHeight), bearing = Radians(sunBearing);
        return {std::sin(bearing) * std::cos(height), std::sin(height), std::cos(bearing) * std::cos(height)};
    }
};

}  // namespace Engine
