/*
 * Casts a sphere down before each draw and sets the blob shadow's reach and size from the distance
 * to what it hits.
 */
#include "character/presentation/shadow_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/blob_shadow.h"

namespace Cragspire {

void ShadowController::Describe(Fields& fields) {
    fields.Required("_projector", _projector);
    fields("_radius", _radius);
    fields("_ignoreLayers", _ignoreLayers);
    fields("_minDistanceToShow", _minDistanceToShow);
    fields.Check("_minDistanceToShow", _minDistanceToShow > 0, "must be above 0");
}

void ShadowController::OnCreate() {
    _defaultSize = _projector->size;
}

void ShadowController::OnEnable() {
    World::Current().Hooks.OnBeforeDraw.Subscribe(WhileEnabled(), [this] { Fit(); });
}

void ShadowController::Fit() {
    const Vec3 origin = Object().Position() + Axis::Up * 0.5F;
    const auto hit = Shared<Physics>().SphereCast(origin, _radius, Axis::Down, Infinity, {.layers = ~_ignoreLayers});
    // With nothing below, the shadow keeps its last reach and size.
    if (!hit) return;
    _projector->farClip = hit->distance + 0.015F;
    // At the default of 3, a hit at 1.5 gives half the size, and one at 3 or beyond gives 0.
    _projector->size = _defaultSize * (1 - Clamp01(hit->distance / _minDistanceToShow));
}

}  // namespace Cragspire
