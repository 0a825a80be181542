/*
 * Paints materials, replaces the model below an anchor and finds the shapes that use a given
 * material. The functions keep no state of their own, so a caller that swaps a model has to search
 * the new one for its materials again.
 */
#include "economy/outfits/dressing.h"

#include "engine/render/shapes/shape.h"

namespace Cragspire::Character {

void PaintOutfit(Material& material, const Items::OutfitInfo& outfit, TypeChange typeChange, bool customTexture) {
    if (customTexture) material.SetTexture(outfit.Texture());

    if (customTexture && outfit.Texture()) {
        material.SetColor(Colors::White);
    } else if (typeChange == TypeChange::Color) {
        material.SetColor(outfit.OutfitColor());
    } else if (outfit.Texture()) {
        // The colour stays as it was, so it still tints the texture; an outfit without one changes
        // nothing here.
        material.SetTexture(outfit.Texture());
    }
}

SceneObject* ReplaceModel(SceneObject& parent, const Template& model) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        parent.Child(i).SetActive(false);  // It lingers until the frame's end, where searches must not find it.
        parent.Child(i).Destroy();
    }
    return model ? &Instantiate(model, {.parent = &parent}) : nullptr;
}

std::vector<Shape*> ShapesMadeOf(const SceneObject& model, const Material& material) {
    std::vector<Shape*> shapes = model.FindAllInChildren<Shape>();
    const std::string name = material.AssetName();
    // Asset names are compared, not pointers, so a separate instance of the material under the
    // same name matches too.
    std::erase_if(
        shapes, [&](const Shape* shape) { return !shape->GetMaterial() || shape->GetMaterial()->AssetName() != name; });
    return shapes;
}

}  // namespace Cragspire::Character
