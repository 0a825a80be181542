#pragma once

#include "engine/maths/rotation.h"

namespace Engine {

class Canvas;
class Painter;

/// Paints a canvas of the screen.
void PaintCanvas(const Canvas& canvas, Painter& painter);
/// Paints a canvas of the world, as a camera sees it.
void PaintCanvas(const Canvas& canvas, Painter& painter, const Mat4& canvasToClip, float pixelsPerUnit, float alpha);

}  // namespace Engine
