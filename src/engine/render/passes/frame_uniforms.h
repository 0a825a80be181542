#pragma once

#include <string_view>

#include "engine/maths/rotation.h"

namespace Engine {

/// What every shader of a picture shares; laid out like the block in `FrameShader`.
struct FrameUniforms {
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 eye;    ///< w: seconds.
    Vec4 toSun;  ///< w: 1 / the haze distance.
    Vec4 sun;
    Vec4 ambient;
    Vec4 bounce;
    Vec4 sky;
    Vec4 horizon;
    Vec4 below;
    Vec4 shadowArea;  ///< The centre, and 1 / the radius squared.
    Vec4 blob;        ///< Where it is cast from, and 1 / the radius squared.
    Vec4 blobReach;   ///< x: metres downwards; y: darkness.
};

inline constexpr std::string_view FrameShader = R"(
layout(std140) uniform Frame {
    mat4 uViewProjection, uToShadowMap;
    vec4 uEye, uToSun, uSun, uAmbient, uBounce, uSky, uHorizon, uBelow, uShadowArea, uBlob, uBlobReach;
};

// The sky in a direction whose height, from -1 to 1, is `y`. Haze takes the same colour, so far things melt into it.
vec3 SkyColor(float y) {
    float level = 1.0 - abs(y);
    level *= level;
    return mix(y > 0.0 ? uSky.rgb : uBelow.rgb, uHorizon.rgb, level * level);
}

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
)";

}  // namespace Engine
