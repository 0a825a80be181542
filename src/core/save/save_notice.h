#pragma once

#include "core/game.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Cragspire::Save {

/// Tells the player, without stopping play, that their progress cannot be saved right now, and once more when it
/// has been. It lasts across scenes, so the menu and the levels show it alike.
class SaveNotice final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    void Show(bool isFailing);
    void Hide() const { _group->Object().SetActive(false); }

    Ref<CanvasGroup> _group;
    Ref<Text> _text;
    Ref<SceneObject> _failingIcon;
    Ref<SceneObject> _savedIcon;
    std::string _failingKey;
    std::string _savedKey;
    float _showFor = 4;     ///< Seconds, on the unscaled clock: a paused level shows it too.
    float _fadeFor = 0.6F;  ///< Seconds at the end of those.

    bool _isFailing = false;
    float _shown = 0;  ///< Seconds since it was shown.
};

}  // namespace Cragspire::Save
