/*
 * Turns layer names into indices and masks by way of the content; with layers 0 and 3, `Of` gives
 * the bits 1 | 8 = 9.
 */
#include "engine/scene/layers.h"

#include "engine/base/log.h"
#include "engine/content/content.h"

namespace Engine {

int LayerNamed(std::string_view name) {
    if (const std::optional<int> layer = GetContent().FindLayer(name)) return *layer;
    throw std::invalid_argument(fmt::format("There is no layer \"{}\"", name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(LayerNamed(name));
    return mask;
}

}  // namespace Engine
