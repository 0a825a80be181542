/*
 * Holds the GLSL text that `ShapePass` joins into its programs when it is built, so the pieces
 * mean nothing alone and their order matters. The frame's shared text has to come first wherever a
 * piece uses names such as `uViewProjection` or `Saturate`, and `Inputs` precedes each vertex
 * stage because it declares the attributes and the helpers they share. Surface, shadow, depth and
 * halo stages all place their vertices through `LocalPosition` and `Rotate`. A change to either
 * moves them together, which keeps depth laid down beforehand in step with the surfaces painted on
 * it.
 */
#pragma once

#include <string_view>

// A software rasteriser runs both sides of every branch, so features are switched by the preprocessor:
// SHADOWED, BLOBBED, PATTERNED, TEXTURED.
namespace Engine::ShapeShaders {

/// The inputs, as in `MeshVertex` and `ShapeInstance`.
inline constexpr std::string_view Inputs = R"(
layout(location = 0) in vec4 aAnchor;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aRotation;
layout(location = 3) in vec4 aPosition;
layout(location = 4) in vec4 aHalfSize;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aSecond;
layout(location = 7) in vec4 aTop;
layout(location = 8) in vec4 aCodes;
layout(location = 9) in vec4 aCapAndFlow;
layout(location = 10) in vec2 aLayout;

vec3 Rotate(vec3 v) { return v + 2.0 * cross(aRotation.xyz, cross(aRotation.xyz, v) + aRotation.w * v); }

vec3 LocalPosition(vec3 halfSize) {
    float rounding = aPosition.w * (1.0 - aNormal.w);
    return aAnchor.xyz * (halfSize - rounding) + aNormal.xyz * rounding;
}

vec3 LocalNormal() { return normalize(aNormal.w > 0.5 ? aNormal.xyz / aHalfSize.xyz : aNormal.xyz); }
)";

// Goes into both stages of a surface program, with `VARYING` defined as `out` for the vertex stage
// and `in` for the fragment stage, so the two declarations cannot drift apart. Both stages must
// get the same switches, or the program would not link. `BLOBBED` adds nothing here, since the
// blob is worked out from `vFromEye`, but its function sits inside the `SHADOWED` block, so it
// needs that switch too. What is the same over a whole shape is `flat`, which spares interpolating
// it.
inline constexpr std::string_view Varyings = R"(
flat VARYING vec4 vColor;
flat VARYING vec4 vTop;    // a: gloss
flat VARYING vec4 vExtra;  // glow, drip, takes the blob, mapping
VARYING vec4 vNormal;      // w: brightness
VARYING vec4 vFromEye;     // w: metres below the cap's edge
#ifdef SHADOWED
VARYING vec4 vInShadowMap;  // w: the part of the shadow's fading that is linear in the position
#endif
#ifdef PATTERNED
flat VARYING vec3 vSecond;
flat VARYING vec2 vPatterns;  // of the sides, of the top
VARYING vec4 vInPattern;      // on the sides, on the top
VARYING float vLevel;
#endif
#ifdef TEXTURED
VARYING vec3 vInPicture;
VARYING vec3 vLocalNormal;
#endif
)";

// The codes arrive as fractions of 255 and are rounded back to whole numbers, because the fragment
// shader compares some for equality. A side 3 m long with a tile of 0.9 m has 3.33 repeats, which
// become floor(6.67 + 0.5) / 2 = 3.5. Under 0.35 repeats stay as they are, since 0.2 would round
// to none and smear one line of the pattern over the side. The lift of 0.09 m along the normal
// keeps a surface from shading itself; `ShadowArea::MayShadow` allows 0.25 m for it and the
// filtering, so raise both together.
inline constexpr std::string_view Vertex = R"(
void main() {
    vec3 local = LocalPosition(aHalfSize.xyz);
    vec3 localNormal = LocalNormal();
    vec3 world = aPosition.xyz + Rotate(local);
    vec3 normal = Rotate(localNormal);
    vec4 codes = floor(aCodes * 255.0 + 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);

    vColor = aColor;
    vTop = aTop;
    vExtra = vec4(aSecond.a, aCapAndFlow.y, codes.w, codes.z);
    // Darkening each shape towards its foot stands in for the shade where things meet.
    float rise = (world.y - aPosition.y) / max(aHalfSize.y, abs(world.y - aPosition.y));
    vNormal = vec4(normal, mix(0.95 + 0.07 * rise, 1.0, normal.y * normal.y));
    float belowCap = aCapAndFlow.x < 0.0 ? 9.0 : aAnchor.w > 0.5 ? -9.0 : aHalfSize.y - local.y - aCapAndFlow.x;
    vFromEye = vec4(world - uEye.xyz, belowCap);
#ifdef SHADOWED
    // Shadows fade out over the outer part of the shadow area's ball: by 3 d² / r² - 2, with d the distance from its
    // centre. d² is the square of the distance from the eye, which the fragment shader has, plus a part linear in the
    // position, which is interpolated exactly.
    vec3 eyeFromCenter = uEye.xyz - uShadowArea.xyz;
    float linearPart = 2.0 * dot(world - uEye.xyz, eyeFromCenter) + dot(eyeFromCenter, eyeFromCenter);
    float fading = uShadowArea.w * 3.0 * linearPart - 2.0;
    vInShadowMap = vec4((uToShadowMap * vec4(world + normal * 0.09, 1.0)).xyz, fading);
#endif

    // A whole number of half repeats fits each side, so that no stud or square is cut at an edge.
    vec4 repeats = vec4(2.0 * aHalfSize.xyz, 1.571 * (aHalfSize.x + aHalfSize.z)) / aHalfSize.w;
    repeats = mix(repeats, floor(repeats * 2.0 + 0.5) * 0.5, step(0.35, repeats));
    vec3 within = local / aHalfSize.xyz * 0.5 + 0.5;
    vec3 tiled = within * repeats.xyz;
    vec2 scroll = fract(aCapAndFlow.zw * uEye.w);
#ifdef PATTERNED
    vInPattern = vec4(aLayout.x < 0.0 ? tiled.x + tiled.z : aLayout.x * repeats.w + 0.25, tiled.y, tiled.xz) - scroll.xyxy;
    vLevel = aLayout.y;
    vSecond = aSecond.rgb;
    vPatterns = codes.xy;
#endif
#ifdef TEXTURED
    vInPicture = (codes.z > 2.5 ? tiled : within) - scroll.xyy;
    vLocalNormal = localNormal;
#endif
}
)";

// `Coat` blurs over distance / 500 metres: 10 m away that is 2 cm, from full 1 cm above the edge
// to none 1 cm below. Picture gradients are taken before `fract`, whose jump would otherwise pick
// a tiny mip level and draw a seam. Cut-outs divide the picture's colour by its alpha because
// `main` multiplies by alpha again for premultiplied blending. Shadows start to fade at 0.82 of
// the area's radius and are gone at its edge, which hides where the map ends. The 0.1 in `Blob`
// must match `Above` in `BlobColumn::Touches`, or the blob breaks off between shapes.
inline constexpr std::string_view Fragment = R"(
uniform sampler2DShadow uShadowMap;
uniform sampler2DArray uPatterns;
uniform sampler2D uPicture;
uniform float uCutOut;
out vec4 oColor;

// How much of the top's coat there is at a point `belowCap` metres under its edge, blurred over about a pixel.
float Coat(float belowCap, float nearness) { return Saturate(0.5 - belowCap * 500.0 * nearness); }

#if defined(PATTERNED)
vec4 Surface(float nearness) {
    float wave = abs(fract(vInPattern.x * 2.0) * 2.0 - 1.0);
    float coat = Coat(vFromEye.w - vExtra.y * wave * wave * (3.0 - 2.0 * wave), nearness);
    vec2 uv = abs(vLevel) > 0.7 ? vInPattern.zw : vInPattern.xy;
    vec2 ink = texture(uPatterns, vec3(uv, coat > 0.5 || vLevel > 0.7 ? vPatterns.y : vPatterns.x), -0.6).rg;
    vec3 first = mix(vColor.rgb, vTop.rgb, coat);
    vec3 second = mix(vSecond, vTop.rgb * vec3(0.86, 0.91, 0.88), coat);
    return vec4(mix(first, second, ink.r) * (ink.g * 2.0), vColor.a);
}
#elif defined(TEXTURED)
vec4 Surface(float nearness) {
    vec3 facing = abs(vLocalNormal);
    bool level = facing.y > max(facing.x, facing.z);
    vec2 uv = level ? vInPicture.xz : facing.x > facing.z ? vInPicture.zy : vInPicture.xy;
    bool mirrored = !level && (facing.x > facing.z ? vLocalNormal.x < 0.0 : vLocalNormal.z > 0.0);
    uv = vec2(mirrored ? 1.0 - uv.x : uv.x, 1.0 - uv.y);
    vec4 picture = textureGrad(uPicture, vExtra.w > 2.5 ? fract(uv) : uv, dFdx(uv) * 0.7, dFdy(uv) * 0.7);
    if (vExtra.w == 1.0 && (level || vLocalNormal.z < facing.x)) picture = vec4(0.0);
    if (vExtra.w == 2.0 && !(level && vLocalNormal.y > 0.0)) picture = vec4(0.0);
    vec3 paint = mix(vColor.rgb, vTop.rgb, Coat(vFromEye.w, nearness));
    return mix(vec4(paint * (1.0 - picture.a) + picture.rgb, vColor.a),
               vColor * vec4(picture.rgb / max(picture.a, 0.004), picture.a), uCutOut);
}
#else
vec4 Surface(float nearness) { return vec4(mix(vColor.rgb, vTop.rgb, Coat(vFromEye.w, nearness)), vColor.a); }
#endif

#ifdef SHADOWED
float Sunlight(float fromEyeSquared) {
    vec3 inMap = vInShadowMap.xyz;
  #ifdef SOFT_SHADOWS
    const vec3 Rising = vec3(0.55, 0.25, 0.0) / SHADOW_MAP_SIDE;
    const vec3 Falling = vec3(-0.5, 1.1, 0.0) / SHADOW_MAP_SIDE;
    float lit = 0.25 * (texture(uShadowMap, inMap + Rising) + texture(uShadowMap, inMap - Rising) +
                        texture(uShadowMap, inMap + Falling) + texture(uShadowMap, inMap - Falling));
  #else
    float lit = texture(uShadowMap, inMap);  // The filtered read softens the edge by a texel.
  #endif
    return mix(lit, 1.0, Saturate(fromEyeSquared * uShadowArea.w * 3.0 + vInShadowMap.w));
}

#ifdef BLOBBED
float Blob(float upward) {
    vec3 offset = vFromEye.xyz + (uEye.xyz - uBlob.xyz);
    float inside = Saturate((1.0 - dot(offset.xz, offset.xz) * uBlob.w) * 1.8);
    return offset.y < 0.1 && -offset.y < uBlobReach.x ? inside * Saturate(upward * 2.0) * uBlobReach.y * vExtra.z : 0.0;
}
#endif
#endif

void main() {
    float fromEyeSquared = dot(vFromEye.xyz, vFromEye.xyz);
    float nearness = inversesqrt(fromEyeSquared);
    vec3 look = vFromEye.xyz * nearness;
    vec3 normal = normalize(vNormal.xyz);
    vec4 surface = Surface(nearness);

    float facingSun = dot(normal, uToSun.xyz);
    float sunlight = Saturate(facingSun * 1.25);
    float brightness = vNormal.w;
#ifdef SHADOWED
    sunlight *= Sunlight(fromEyeSquared);
#endif
#ifdef BLOBBED
    brightness *= 1.0 - Blob(normal.y);
#endif
    // The tilt towards x keeps two shaded walls apart at their corner.
    vec3 shade = mix(uBounce.rgb, uAmbient.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.06 * normal.x);
    vec3 light = mix(shade, uSun.rgb * 1.07, sunlight * (1.4 - 0.4 * sunlight)) * brightness;
    vec3 color = surface.rgb * mix(light, vec3(1.12), vExtra.x);

    float facingEye = dot(normal, look);
    float edge = Saturate(1.0 + facingEye);
    edge *= edge;
    // The look reflected by the surface, towards the sun: spelt out, it reuses the two products above.
    float glint = Saturate(dot(look, uToSun.xyz) - 2.0 * facingEye * facingSun);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    color += vTop.a * (uSun.rgb * (glint * glint * sunlight * 0.6) + uHorizon.rgb * (edge * edge * 0.3));

    float depth = max(fromEyeSquared * nearness - 15.0, 0.0) * uToSun.w;
    color = mix(SkyColor(look.y), color, 1.0 / (1.0 + depth + depth * depth));
    oColor = vec4(color * surface.a, surface.a);
}
)";

/// A sharp box stands in for a bevelled one, shrunk so that its corners do not shade the bevel.
inline constexpr std::string_view CasterVertex = R"(
void main() {
    vec3 local = LocalPosition(aHalfSize.xyz - 0.4 * aPosition.w * aNormal.w);
    gl_Position = vec4((uToShadowMap * vec4(aPosition.xyz + Rotate(local), 1.0)).xyz * 2.0 - 1.0, 1.0);
}
)";

/// The depth of a box, shrunk to the sharp box that fits inside even its coarsest bevel.
inline constexpr std::string_view DepthVertex = R"(
void main() {
    vec3 local = LocalPosition(aHalfSize.xyz - 0.7 * aPosition.w * aNormal.w);
    gl_Position = uViewProjection * vec4(aPosition.xyz + Rotate(local), 1.0);
}
)";

/// The depth of a shape as the surface shader places it.
inline constexpr std::string_view PaneDepthVertex = R"(
void main() { gl_Position = uViewProjection * vec4(aPosition.xyz + Rotate(LocalPosition(aHalfSize.xyz)), 1.0); }
)";

// Empty because the rasteriser writes depth by itself. That also keeps the polygon offset of these
// draws in effect, which a depth written here would replace. It leaves colour undefined, so it
// suits only targets without colour, such as the shadow map, or draws with the colour mask off, as
// in `DrawDepthPushedBack`.
inline constexpr std::string_view CasterFragment = "void main() {}";

/// The far side of a swollen copy of a glowing shape, which fades out towards its outline.
inline constexpr std::string_view HaloVertex = R"(
flat out vec3 vGlow;
out vec3 vNormal, vFromEye;
void main() {
    float width = min(0.35, 0.7 * max(aHalfSize.x, max(aHalfSize.y, aHalfSize.z)));
    vec3 normal = LocalNormal();
    vec3 world = aPosition.xyz + Rotate(LocalPosition(aHalfSize.xyz) + normal * width);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vGlow = aColor.rgb;
    vNormal = Rotate(normal);
    vFromEye = world - uEye.xyz;
}
)";

// `DrawTransparent` culls front faces for this, so normals point away from the eye and `facing`
// runs from 1 in the middle to 0 at the outline. With the usual culling it would be 0 and nothing
// would show. The output is premultiplied, with an alpha of 0.7 against the full glow: midway
// through the pulse, the centre adds half the glow colour and hides 35% of what is behind. The
// pulse swings that half between 0.42 and 0.58.
inline constexpr std::string_view HaloFragment = R"(
flat in vec3 vGlow;
in vec3 vNormal, vFromEye;
out vec4 oColor;
void main() {
    float facing = Saturate(dot(normalize(vNormal), normalize(vFromEye)));
    oColor = vec4(vGlow, 0.7) * (facing * facing * (0.5 + 0.08 * sin(uEye.w * 4.0)));
}
)";

}  // namespace Engine::ShapeShaders
