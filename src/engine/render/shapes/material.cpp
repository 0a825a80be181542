/*
 * Each setter changes the look that shapes share, then marks materials as changed in the world's
 * shape index.
 */
#include "engine/render/shapes/material.h"

#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {

void Material::SetColor(Color color) {
    _look.color = color;
    Shared<ShapeIndex>().MarkMaterialsChanged();
}

void Material::SetTexture(const Sprite& texture) {
    _look.texture = texture;
    Shared<ShapeIndex>().MarkMaterialsChanged();
}

}  // namespace Engine
