#pragma once

#include "economy/outfits/outfit_info.h"

// How an outfit gets onto a model, whoever wears it.

namespace Engine {
class Material;
class Shape;
}  // namespace Engine

namespace Cragspire::Character {

enum class TypeChange { Color = 0, Texture = 1 };

/// With `customTexture`, an outfit that has a texture shows it over white, and any other clears the last one's.
void PaintOutfit(Material& material, const Items::OutfitInfo& outfit, TypeChange typeChange, bool customTexture);

/// Replaces all that is below `parent` with an instance of `model`. Null for an empty one.
SceneObject* ReplaceModel(SceneObject& parent, const Template& model);

/// The shapes on and below `model` whose material has the name of `material`.
std::vector<Shape*> ShapesMadeOf(const SceneObject& model, const Material& material);

}  // namespace Cragspire::Character
