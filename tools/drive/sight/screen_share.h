#pragma once

#include <span>

#include "engine/render/view.h"

namespace Drive {

/// The share of the picture's height, from 0 to 1, between the highest and the lowest point that some triangles show
/// on the screen: each triangle is cut to what the view shows (in front of the near plane and inside the picture's
/// edges) before it is measured. `corners` holds three points a triangle, in the world.
float HeightShare(const Engine::View& view, float nearClip, std::span<const Engine::Vec3> corners);

}  // namespace Drive
