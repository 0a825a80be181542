/*
 * Answers a click with a sound and then a scene change, either straight through AssetSceneLoader
 * or by way of the TransitionManager.
 */
#include "core/scene_loaders/button_scene_loader.h"

#include "core/settings/sound_holder.h"
#include "core/transitions/asset_scene_loader.h"
#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"

namespace Cragspire {

void ButtonSceneLoader::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields("_nextScene", _nextScene);
    fields("_needToSkipTransition", _needToSkipTransition);
    fields("_sceneLoadClip", _sceneLoadClip);
}

void ButtonSceneLoader::OnEnable() {
    // The lambda calls a virtual method, so an override in a derived class receives the click.
    _button->OnClick.Subscribe(WhileEnabled(), [this] { OnButtonClick(); });
}

void ButtonSceneLoader::OnButtonClick() {
    Settings::SoundHolder::PlayOneShot(_sceneLoadClip);
    if (_needToSkipTransition) {
        SceneLoader::AssetSceneLoader::StartLoad(_nextScene);
    } else {
        // Needs a living manager, as the instance is not tested here.
        SceneLoader::TransitionManager::Instance()->Transition(_nextScene);
    }
}

}  // namespace Cragspire
