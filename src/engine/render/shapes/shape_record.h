#pragma once

#include <string>

#include "engine/maths/rotation.h"
#include "engine/render/art/meshes.h"
#include "engine/render/art/painted_textures.h"

namespace Engine {

/// Where a shape's picture goes.
enum class Mapping : uint8_t { All, Front, Top, Tiled };

/// One shape as the shaders read it.
struct ShapeInstance {
    Vec4 rotation;  ///< A quaternion as x, y, z, w.
    Vec3 position;
    float rounding = 0;
    Vec3 halfSize;
    float tile = 1;
    Rgba8 color;
    Rgba8 second;  ///< Its alpha is the glow.
    Rgba8 top;     ///< Its alpha is the gloss.
    Pattern pattern = Pattern::None;
    Pattern topPattern = Pattern::None;
    Mapping mapping = Mapping::All;
    uint8_t takesBlob = 1;
    float cap = -1;  ///< Metres that the top colour reaches down; negative for none.
    float drip = 0;  ///< Metres by which the cap's edge waves.
    Vec2 flow{0};    ///< Pattern repeats per second.
};

/// All that is needed to draw one shape.
struct ShapeRecord {
    ShapeInstance instance;
    const std::string* texture = nullptr;  ///< A picture's id, or null.
    float hideBeyond = Infinity;
    Primitive primitive = Primitive::Box;
    uint8_t layer = 0;
    bool castsShadow = true;
    bool transparent = false;
    bool halo = false;
    /// Faded by `Shape::SetOpacity`: drawn last, with the other faded shapes as one pane, of which only the nearest
    /// surface shows, so that a model's parts do not show through each other.
    bool seeThrough = false;
};

}  // namespace Engine
