/*
 * Walks a canvas's nodes and has the components of each visible one paint into its box. A screen
 * canvas takes its matrix and scales from its root node, a world canvas from the caller.
 * BeginCanvas must precede the walk, because BeginElement builds on its pixel scale.
 */
#include "engine/ui/paint/paint_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_node.h"

namespace Engine {
namespace {

void PaintTree(const UiNode& root, Painter& painter) {
    root.Walk([&](const UiNode& node) {
        if (node.alpha <= 0) return;
        ForEachUiComponent(*node.object, [&](UiComponent& component) {
            // Repeated for each component, so that cuts left by one don't reach the next.
            painter.BeginElement(node.toCanvas, node.clip, node.alpha, node.greyness);
            component.Paint(painter, node.box);
        });
    });
}

}  // namespace

void PaintCanvas(const Canvas& canvas, Painter& painter) {
    const UiNode root = UiNode::Of(canvas.Object(), true);
    // Clip space is 2 wide and high, whatever the canvas measures.
    const Vec2 scale = 2.0F / root.box.Size();
    painter.BeginCanvas(Pose{.scale = Vec3(scale, 1)}.Matrix(), root.pixelsPerUnit, root.pixelsPerUnit);
    PaintTree(root, painter);
}

void PaintCanvas(const Canvas& canvas, Painter& painter, const Mat4& canvasToClip, float pixelsPerUnit, float alpha) {
    UiNode root = UiNode::Of(canvas.Object(), true);
    root.alpha *= alpha;
    // Sprites keep one size here, or walking up to a sign would rasterise them again and again.
    painter.BeginCanvas(canvasToClip, pixelsPerUnit, 1);
    PaintTree(root, painter);
}

}  // namespace Engine
