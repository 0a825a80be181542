/*
 * Ties a button to a scene change, with an optional way round the transition.
 */
#pragma once

#include "core/game.h"
#include "engine/ui/button.h"

namespace Cragspire {

/// A button that changes the scene.
class ButtonSceneLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    // An override replaces the sound as well as the load.
    virtual void OnButtonClick();

    SceneRef _nextScene;

private:
    Ref<Button> _button;
    bool _needToSkipTransition = false;
    SoundClip _sceneLoadClip;
};

}  // namespace Cragspire
