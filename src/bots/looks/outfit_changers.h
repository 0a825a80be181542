#pragma once

#include "economy/outfits/dressing.h"
#include "engine/render/shapes/material.h"

namespace Cragspire::BotSystem {

/// Shows one slot's outfit on a bot. Materials are copied first, so that no other character changes.
class AbstractBotOutfitChanger : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& SkinKey() const { return _skinKey; }
    virtual void Init(Items::OutfitInfo& info) = 0;

private:
    std::string _skinKey;
};

/// Colours or textures the parts of the model that are made of one material.
class BotSkinChanger final : public AbstractBotOutfitChanger {
public:
    void Describe(Fields& fields) override;
    void Init(Items::OutfitInfo& info) override;

private:
    Ref<SceneObject> _model;
    Ref<Material> _mainMaterial;
    Character::TypeChange _typeChange = Character::TypeChange::Color;
    bool _customTexture = false;
    std::unique_ptr<Material> _copy;
};

/// Puts the outfit's model under an anchor. It arrives a frame later, when the whole look is known.
class BotSkinItemSpawner : public AbstractBotOutfitChanger {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { _spawning.Cancel(); }
    void Init(Items::OutfitInfo& info) override;

protected:
    virtual void OnSpawned(SceneObject& /*model*/) {}

private:
    Task<> SpawnItem(Template asset);

    Ref<SceneObject> _parent;  ///< None for a slot that another component shows, such as the trail.
    TaskHandle _spawning;
};

/// The same, and it reports each model.
class BotItemWithEventSpawner final : public BotSkinItemSpawner {
public:
    Event<SceneObject&> OnItemSpawned;

private:
    void OnSpawned(SceneObject& model) override { OnItemSpawned.Raise(model); }
};

/// Colours or textures one material of each model that a spawner reports from now on.
class SpawnedItemSkinChanger final : public AbstractBotOutfitChanger {
public:
    void Describe(Fields& fields) override;
    void Init(Items::OutfitInfo& info) override;

private:
    void OnItemSpawned(SceneObject& model);

    Ref<Material> _mainMaterial;
    Ref<BotItemWithEventSpawner> _eventSpawner;
    bool _needToChangeTexture = false;
    Ref<Items::OutfitInfo> _info;
    std::unique_ptr<Material> _copy;
};

}  // namespace Cragspire::BotSystem
