#pragma once

#include "core/contracts/save_load.h"
#include "engine/ui/button.h"

namespace Cragspire::UI {

/// Base of the components that act on every click of `_button`, from their creation on.
class ButtonAction : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { _button->OnClick.Subscribe(this, &ButtonAction::OnClick); }
    virtual void OnClick() = 0;

private:
    Ref<Button> _button;
};

/// Plays a clip on the shared source.
class ButtonSoundClick final : public ButtonAction {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    SoundClip _clip;
};

/// Opens a web address.
class ButtonUrl final : public ButtonAction {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    std::string _link;
};

/// Asks the save store for a write.
class SaveButton final : public ButtonAction {
public:
    void Describe(Fields& fields) override;
    void OnClick() override { _saveLoad->Push(); }

private:
    Save::ISaveLoad* _saveLoad = nullptr;
};

}  // namespace Cragspire::UI

namespace Cragspire {

/// Hides the parent of `_child`.
class ButtonParentDisable final : public UI::ButtonAction {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    Ref<SceneObject> _child;
};

}  // namespace Cragspire
