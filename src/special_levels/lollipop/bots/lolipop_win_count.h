#pragma once

#include "core/contracts/save_load.h"
#include "core/scene_tools/player_camera_holder.h"
#include "engine/base/reactive_property.h"

namespace Engine {
class Text;
}

namespace Cragspire::BotSystem {

/// How many duels a character has won in a row. The human's is saved; a bot arrives with one, and wears it as a label.
class LolipopWinCount final : public Component {
public:
    static constexpr std::string_view MAX_WIN_SAVE_KEY = "LolipopSavekey";
    static constexpr std::string_view CURRENT_WIN_SAVE_KEY = "LolipopCurrentWinSavekey";

    /// The human's.
    static int BestStreak(const Save::ISaveLoad& saveLoad);

    void Describe(Fields& fields) override;
    void Construct();
    void OnCreate() override;
    void Update() override;

    const ReactiveProperty<int>& WinCount() const { return _winCount; }
    const std::string& BotNickname() const;
    void SetScore(int score);
    void AddWin();

private:
    bool _isBot = false;
    Ref<SceneObject> _label;  ///< On a canvas that faces the camera.
    Ref<Text> _winCountText;
    Vec2 _minMaxRandomScore{0, 10};  ///< A bot's first streak; the top is excluded.

    Ref<PlayerCameraHolder> _cameraHolder;
    Save::ISaveLoad* _saveLoad = nullptr;
    ReactiveProperty<int> _winCount;
};

}  // namespace Cragspire::BotSystem
