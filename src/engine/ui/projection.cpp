/*
 * Projects the four corners of a flat canvas rectangle through the view and returns the pixel box
 * that encloses them.
 */
#include "engine/ui/projection.h"

#include "engine/render/view.h"

namespace Engine {

Box ProjectedBox(const Pose& canvas, const Box& units, const View& view) {
    // Starts inside out, so the first corner sets both limits.
    Box pixels{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2 corner : {units.min, units.max, Vec2(units.min.x, units.max.y), Vec2(units.max.x, units.min.y)}) {
        const Vec3 point = view.ToScreen(canvas.TransformPoint(Vec3(corner, 0)));
        if (point.z <= 0) return {};
        pixels = {glm::min(pixels.min, Vec2(point)), glm::max(pixels.max, Vec2(point))};
    }
    return pixels;
}

}  // namespace Engine
