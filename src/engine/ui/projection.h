#pragma once

#include "engine/maths/rotation.h"
#include "engine/ui/box.h"

namespace Engine {

struct View;

/// The box around a world canvas's element on the screen, in pixels from the top left: `units` of the canvas placed
/// at `canvas`. It is empty if any corner lies behind the eye.
Box ProjectedBox(const Pose& canvas, const Box& units, const View& view);

}  // namespace Engine
