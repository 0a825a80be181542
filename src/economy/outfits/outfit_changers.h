#pragma once

#include "economy/outfits/character_outfit.h"
#include "economy/outfits/dressing.h"

namespace Cragspire::Character {

/// Shows one slot's outfit on a model: the worn one, or the one being tried on.
class AbstractOutfitChanger : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _binding.Reset(); }

    const std::string& SkinKey() const { return _skinKey; }
    /// The item of the worn outfit. It throws before `Init`.
    const std::string& ItemKey() const { return _info->OutfitInfo().AssociatedItemId(); }
    bool HasSlot() const { return static_cast<bool>(_info); }

    /// Shows the worn outfit, and follows the slot's preview until disabled.
    virtual void Init(CharacterOutfit::KeyOutfitInfo& slot);
    /// Shows the worn outfit, if there is a slot.
    void SetToDefault();

protected:
    virtual void Show(const Items::OutfitInfo& outfit) = 0;
    /// Shows the preview, if there is a slot.
    void ChangeItem();

private:
    std::string _skinKey;
    Ref<CharacterOutfit::KeyOutfitInfo> _info;
    Lifetime _binding;
};

/// Recolours or retextures materials. They are shared, so every shape that uses one changes.
class SkinChanger final : public AbstractOutfitChanger {
public:
    void Describe(Fields& fields) override;
    void Init(CharacterOutfit::KeyOutfitInfo& slot) override;

    /// From now on changes those materials of `model` that are named like the main ones.
    void SetCustomMesh(const SceneObject& model);

private:
    void Show(const Items::OutfitInfo& outfit) override;

    std::vector<Ref<Material>> _mainMaterials;
    TypeChange _typeChange = TypeChange::Color;
    bool _customTexture = false;
    std::vector<Ref<Material>> _materials;
};

/// Puts the outfit's model at an anchor, in place of whatever is there.
class SkinItemSpawner final : public AbstractOutfitChanger {
public:
    void Describe(Fields& fields) override;

private:
    void Show(const Items::OutfitInfo& outfit) override;

    Ref<SceneObject> _parent;
    std::vector<Ref<SkinChanger>> _baseSkin;  ///< They recolour the model; the `Outfit` must list them before this.
    Template _shown;
    Ref<SceneObject> _spawnedTransform;
};

/// Binds the changers of one model to the player's slots.
class Outfit final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CharacterOutfit* characterOutfit) { _characterOutfit = characterOutfit; }
    void OnEnable() override;

    void SetToDefault();

private:
    std::vector<Ref<AbstractOutfitChanger>> _oufitChangers;  ///< By default all on this object, in their order.
    Ref<CharacterOutfit> _characterOutfit;
};

}  // namespace Cragspire::Character
