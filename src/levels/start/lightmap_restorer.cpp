/*
 * Fills the list of light textures from a content folder, then hands each shape its index into
 * that list and its place in the texture.
 */
#include "levels/start/lightmap_restorer.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire::Levels {

void LightmapRestorer::Describe(Fields& fields) {
    fields("sourceData", sourceData);
    fields.Required("_label", _label);
    fields("_order", _order);
}

Task<> LightmapRestorer::Init() {
    // Cleared first, so that a repeated `Init` does not append the textures twice and shift what
    // the indices mean.
    _lightmaps.clear();
    for (const std::string& id : GetContent().List(_label, ".png")) _lightmaps.emplace_back(id);

    const std::vector<Shape*> shapes = World::Current().FindAll<Shape>();
    // Records and shapes are paired by position alone, so a shape added or removed early in the
    // scene shifts all the pairs after it. Surplus records are ignored.
    for (size_t i = 0; i < std::min(shapes.size(), sourceData.size()); ++i) {
        shapes[i]->lightmap = {sourceData[i].lightmapIndex, sourceData[i].scaleOffset};
    }
    co_return;
}

}  // namespace Cragspire::Levels
