#pragma once

#include <recastnavigation/Recast.h>

#include "engine/navigation/nav_mesh.h"

namespace Engine {

/// Owns something that Recast or Detour allocated.
template <class T>
using NavOwned = std::unique_ptr<T, void (*)(T*)>;

/// The walkable polygons, and the triangles that give their heights.
struct BakedPolygons {
    NavMeshSettings settings;
    NavOwned<rcPolyMesh> outlines{rcAllocPolyMesh(), rcFreePolyMesh};
    NavOwned<rcPolyMeshDetail> relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// Null when there are no solids within the limits.
std::unique_ptr<BakedPolygons> BakePolygons(std::span<const ConvexShape> solids, const NavMeshSettings& settings,
                                            const std::optional<Bounds>& limits);

}  // namespace Engine
