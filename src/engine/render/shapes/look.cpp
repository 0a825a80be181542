/*
 * Turns the description of a surface into the compact record that is drawn, and finds the sphere
 * that encloses it. Optional settings get their defaults here, and the record's flags for shadow,
 * transparency and halo are settled from the look, the colour and the primitive.
 */
#include "engine/render/shapes/look.h"

#include <glm/common.hpp>

#include "engine/content/fields.h"

namespace Engine {
namespace {

/// Darker and a little richer, where plain darkening would turn muddy.
Color Deeper(Color c) {
    // Squaring lowers weak channels more than strong ones, which enriches the colour: 1 becomes
    // 0.93, but 0.5 becomes 0.41.
    return Lerp(c, c * c, 0.22F) * 0.93F;
}

}  // namespace

void Look::Describe(Fields& fields) {
    fields("color", color);
    fields("color2", color2);
    fields("top", top);
    fields("cap", cap);
    fields("drip", drip);
    fields("pattern", pattern);
    fields("topPattern", topPattern);
    fields("tile", tile);
    fields("flow", flow);
    fields("glow", glow);
    fields("gloss", gloss);
    fields("texture", texture);
    fields("mapping", mapping);
    // `MakeRecord` divides the flow by it.
    fields.Check("tile", tile > 0, "must be above 0");
}

ShapeRecord MakeRecord(Primitive primitive, const Pose& pose, float bevel, const Look& look, Color color) {
    const Vec3 halfSize = HalfSizeOf(pose.scale);
    const bool textured = static_cast<bool>(look.texture);
    // A textured quad counts as transparent even at full alpha, and so casts no shadow.
    const bool cutOut = textured && primitive == Primitive::Quad;
    const bool transparent = color.a < 1 || cutOut;
    // The alphas of `second` and `top` carry glow and gloss, not opacity. Without a coat `cap` is
    // -1. Flow turns from metres into repeats a second: 1 over a tile of 2 is 0.5. Studs are kept
    // for the top pattern only.
    return {
        .instance = {.rotation = {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w},
                     .position = pose.position,
                     .rounding = RoundingOf(primitive, halfSize, bevel),
                     .halfSize = halfSize,
                     .tile = look.tile,
                     .color = Rgba8::Of(color),
                     .second = Rgba8::Of(look.color2.value_or(Deeper(color)).WithAlpha(look.glow)),
                     .top = Rgba8::Of(look.top.value_or(color).WithAlpha(look.gloss)),
                     .pattern = look.pattern == Pattern::Studs ? Pattern::None : look.pattern,
                     .topPattern = look.topPattern.value_or(look.pattern),
                     .mapping = look.mapping,
                     .cap = look.top ? look.cap : -1,
                     .drip = look.drip,
                     .flow = look.flow / look.tile},
        .texture = textured ? &look.texture.Id() : nullptr,
        .primitive = primitive,
        .castsShadow = !transparent,
        .transparent = transparent,
        // A halo needs rounded normals to fade out along.
        .halo = look.glow > 0.5F && !transparent && primitive <= Primitive::Dome,
    };
}

Vec4 BoundingSphere(const ShapeRecord& record) {
    Vec3 reach = record.instance.halfSize;
    // A quad is flat, so its depth must not widen the sphere.
    if (record.primitive == Primitive::Quad) reach.z = 0;
    const bool ball = record.primitive == Primitive::Sphere;
    // A box of half size 1 needs its corner's distance, 1.73; a sphere only its longest half axis,
    // 1.
    return {record.instance.position, ball ? std::max({reach.x, reach.y, reach.z}) : Length(reach)};
}

}  // namespace Engine
