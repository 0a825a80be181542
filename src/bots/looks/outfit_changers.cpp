/*
 * Shows outfits on a bot, by painting a changer's own copy of a material or by replacing the model
 * under an anchor. Each changer receives its outfit through `Init`. The spawner's model follows a
 * frame later, and a `SpawnedItemSkinChanger` that listens paints it with the outfit it was given
 * last.
 */
#include "bots/looks/outfit_changers.h"

#include "engine/content/fields.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire::BotSystem {
namespace {

/// Gives the shapes of `model` that are made of `material` the copy of it, which is made on first use.
Material& UseCopy(const SceneObject& model, const Material& material, std::unique_ptr<Material>& copy) {
    // One copy serves all later calls, so painting it again also changes shapes that already wear
    // it.
    if (!copy) copy = material.Copy();
    for (Shape* shape : Character::ShapesMadeOf(model, material)) shape->SetMaterial(*copy);
    return *copy;
}

}  // namespace

void AbstractBotOutfitChanger::Describe(Fields& fields) {
    fields.Required("_skinKey", _skinKey);
}

void BotSkinChanger::Describe(Fields& fields) {
    AbstractBotOutfitChanger::Describe(fields);
    fields.Required("_model", _model);
    fields("_mainMaterial", _mainMaterial);
    fields("_typeChange", _typeChange);
    fields("_customTexture", _customTexture);
}

void BotSkinChanger::Init(Items::OutfitInfo& info) {
    // The field is optional in the content, so it is tested here, before there is anything to
    // copy.
    if (!_mainMaterial) return Log::Error("Material is null");
    Character::PaintOutfit(UseCopy(*_model, *_mainMaterial, _copy), info, _typeChange, _customTexture);
}

void BotSkinItemSpawner::Describe(Fields& fields) {
    AbstractBotOutfitChanger::Describe(fields);
    fields("_parent", _parent);
}

void BotSkinItemSpawner::Init(Items::OutfitInfo& info) {
    // A second outfit within the same frame drops the first one's spawn, so just the last model
    // arrives.
    _spawning.Cancel();
    if (_parent) _spawning = Start(SpawnItem(info.Asset()));
}

Task<> BotSkinItemSpawner::SpawnItem(Template asset) {
    // The empty template goes in before the wait, the outfit's own after it.
    Character::ReplaceModel(*_parent, {});
    co_await NextFrame();
    // Without a new model nothing is reported.
    if (SceneObject* model = Character::ReplaceModel(*_parent, asset)) OnSpawned(*model);
}

void SpawnedItemSkinChanger::Describe(Fields& fields) {
    AbstractBotOutfitChanger::Describe(fields);
    fields.Required("_mainMaterial", _mainMaterial);
    fields.Required("_eventSpawner", _eventSpawner);
    fields("_needToChangeTexture", _needToChangeTexture);
}

void SpawnedItemSkinChanger::Init(Items::OutfitInfo& info) {
    // The exchange stores the new outfit and yields the old one. If one was held, the subscription
    // already exists, and the new outfit simply applies to the next model. As models come a frame
    // later, this may run before or after the spawner's own `Init` in the same frame.
    if (!std::exchange(_info, info))
        _eventSpawner->OnItemSpawned.Subscribe(this, &SpawnedItemSkinChanger::OnItemSpawned);
}

void SpawnedItemSkinChanger::OnItemSpawned(SceneObject& model) {
    const auto typeChange = _needToChangeTexture ? Character::TypeChange::Texture : Character::TypeChange::Color;
    Character::PaintOutfit(UseCopy(model, *_mainMaterial, _copy), *_info, typeChange, false);
}

}  // namespace Cragspire::BotSystem
