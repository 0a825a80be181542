#pragma once

#include "bots/looks/nick_name_manager.h"
#include "core/scene_tools/player_camera_holder.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Cragspire::BotSystem {

/// Shows a label only while `owner` is within 80 m of the camera.
void ShowLabelIfNear(SceneObject& label, const SceneObject& owner, const PlayerCameraHolder& cameraHolder);

/// The name that floats over a bot.
class BotNicknameView final : public Component {
public:
    std::string CurrentNickname;

    void Describe(Fields& fields) override;
    void Update() override { ShowLabelIfNear(*_label, Object(), *_cameraHolder); }

    void ChangeNick();

private:
    Ref<SceneObject> _label;  ///< A canvas that faces the camera.
    Ref<Text> _nicknameText;
    Ref<PlayerCameraHolder> _cameraHolder;
    NickNameManager* _nickNameManager = nullptr;
};

/// Rests the animator of a bot that is far from the camera.
class AnimationDisabler final : public Component {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

private:
    Ref<Animator> _animator;
    float _distanceToDisable = 150;  ///< Metres.
    Ref<PlayerCameraHolder> _cameraHolder;
};

}  // namespace Cragspire::BotSystem
