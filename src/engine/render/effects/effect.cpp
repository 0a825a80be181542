/*
 * Lists effects while they are enabled, and blends colours along a row of stops.
 */
#include "engine/render/effects/effect.h"

#include "engine/render/active_list.h"
#include "engine/scene/world.h"

namespace Engine {

void Effect::OnEnable() {
    Shared<ActiveList<Effect>>().Add(*this);
}

void Effect::OnDisable() {
    Shared<ActiveList<Effect>>().Remove(*this);
}

Color SampleGradient(std::span<const Color> stops, float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    // With three stops, 0.75 gives place 1.5, halfway from the second to the third.
    const auto stop = static_cast<size_t>(place);
    return Lerp(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], place - static_cast<float>(stop));
}

}  // namespace Engine
