/*
 * Carries the outfit of a wardrobe slot onto a model. On enabling, Outfit gives each changer the
 * slot of its key; after that a preview set on a slot reaches the changers bound to it, while a
 * wardrobe change makes all of them show what is worn. Both paths end in Show, which paints
 * materials or swaps a model. A spawner also hands its model to its skin changers, which must have
 * their slots by then.
 */
#include "economy/outfits/outfit_changers.h"

#include "engine/content/fields.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire::Character {

void AbstractOutfitChanger::Describe(Fields& fields) {
    fields.Required("_skinKey", _skinKey);
}

void AbstractOutfitChanger::Init(CharacterOutfit::KeyOutfitInfo& slot) {
    _info = slot;
    // Init runs at every enabling of the Outfit, so the old binding goes first; otherwise one
    // preview would be handled twice.
    _binding.Reset();
    slot.OnChanged.Subscribe(_binding, [this] { ChangeItem(); });
    SetToDefault();
}

void AbstractOutfitChanger::SetToDefault() {
    if (_info) Show(_info->OutfitInfo());
}

void AbstractOutfitChanger::ChangeItem() {
    if (!_info) return Log::Info("Need to set before spawn item");
    Show(_info->PreviewInfo());
}

void SkinChanger::Describe(Fields& fields) {
    AbstractOutfitChanger::Describe(fields);
    fields.Required("_mainMaterials", _mainMaterials);
    fields("_typeChange", _typeChange);
    fields("_customTexture", _customTexture);
}

void SkinChanger::Init(CharacterOutfit::KeyOutfitInfo& slot) {
    // Set before the base Init, because that already paints through Show. It also drops materials
    // gathered from a custom mesh, which is why a spawner has to come after its skin changers.
    _materials = _mainMaterials;
    AbstractOutfitChanger::Init(slot);
}

void SkinChanger::SetCustomMesh(const SceneObject& model) {
    _materials.clear();
    for (const Ref<Material>& main : _mainMaterials) {
        for (const Shape* shape : ShapesMadeOf(model, *main)) {
            const Ref<Material> material = shape->GetMaterial();
            // Shapes can share a material; it is kept once and so painted once.
            if (std::ranges::find(_materials, material) == _materials.end()) _materials.push_back(material);
        }
    }
    // The preview falls back to the worn outfit, so a model spawned during a try-on takes the look
    // being tried on.
    ChangeItem();
}

void SkinChanger::Show(const Items::OutfitInfo& outfit) {
    for (const Ref<Material>& material : _materials) {
        if (material) PaintOutfit(*material, outfit, _typeChange, _customTexture);
    }
}

void SkinItemSpawner::Describe(Fields& fields) {
    AbstractOutfitChanger::Describe(fields);
    fields.Required("_parent", _parent);
    fields("_baseSkin", _baseSkin);
}

void SkinItemSpawner::Show(const Items::OutfitInfo& outfit) {
    if (!_parent) return;
    // Every respawn and every change of another slot comes here too.
    if (!_spawnedTransform || _shown != outfit.Asset()) {
        _spawnedTransform = ReplaceModel(*_parent, outfit.Asset());
        _shown = outfit.Asset();
    }
    // An outfit without a model just leaves the anchor empty.
    if (!_spawnedTransform) return;
    for (const Ref<SkinChanger>& skin : _baseSkin) skin->SetCustomMesh(*_spawnedTransform);
}

void Outfit::Describe(Fields& fields) {
    fields("_oufitChangers", _oufitChangers);
}

void Outfit::OnEnable() {
    if (_oufitChangers.empty())
        Object().ForEach<AbstractOutfitChanger>(
            [this](AbstractOutfitChanger& changer) { _oufitChangers.emplace_back(changer); });
    // Without a wardrobe, changers that never got a slot show nothing.
    if (!_characterOutfit) return SetToDefault();

    for (const Ref<AbstractOutfitChanger>& changer : _oufitChangers) {
        if (auto* slot = _characterOutfit->FindSlot(changer->SkinKey())) changer->Init(*slot);
    }
    _characterOutfit->OnItemChanged.Subscribe(WhileEnabled(), [this] { SetToDefault(); });
}

void Outfit::SetToDefault() {
    for (const Ref<AbstractOutfitChanger>& changer : _oufitChangers) changer->SetToDefault();
}

}  // namespace Cragspire::Character
