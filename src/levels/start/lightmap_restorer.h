#pragma once

#include "core/contracts/level_order.h"
#include "core/scene_tools/lightmap_info.h"

namespace Cragspire::Levels {

/// Finds a scene's baked light textures, and tells each shape where it lies in them.
class LightmapRestorer final : public Component, public ILevelOrder {
public:
    using LMData = LightmapInfo::Record;

    void Describe(Fields& fields) override;
    int Order() const override { return _order; }
    Task<> Init() override;

    /// What a shape's lightmap index counts in.
    const std::vector<Sprite>& Lightmaps() const { return _lightmaps; }

private:
    std::vector<LMData>
        sourceData;      ///< One for each active shape, in the scene's order; further shapes are left alone.
    std::string _label;  ///< The textures' folder.
    int _order = 0;
    std::vector<Sprite> _lightmaps;
};

}  // namespace Cragspire::Levels
