#pragma once

#include "core/game.h"

namespace Cragspire::Levels::Level_12 {

/// Shows and hides a group of objects at once, some only in the desktop layout and some only in the touch one.
class ObjectGroupHolder final : public Component {
public:
    enum class Mode { Auto = 0, Manual = 1 };

    void Describe(Fields& fields) override;
    void OnEnable() override {
        if (_mode == Mode::Auto) Show();
    }
    void OnDisable() override {
        if (_mode == Mode::Auto) Hide();
    }

    void Show();
    void Hide();

private:
    std::vector<Ref<SceneObject>> _general;
    std::vector<Ref<SceneObject>> _pc;
    std::vector<Ref<SceneObject>> _mobile;
    Mode _mode = Mode::Auto;
};

}  // namespace Cragspire::Levels::Level_12
