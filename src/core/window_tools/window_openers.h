#pragma once

#include "core/contracts/window_request.h"
#include "core/widgets/buttons.h"
#include "core/window_tools/window_id.h"
#include "engine/scene/layers.h"

namespace Hurdleland {

/// Opens a window in place of all others, while it is enabled.
class OpenWindowButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override {
        _button->OnClick.Subscribe(WhileEnabled(), [this] { OnClick(); });
    }
    void OnClick() { _windowRequest->OpenWindow(_windowId, Cragspire::WindowType::Single); }

private:
    Cragspire::WindowID _windowId;
    Ref<Button> _button;
    Cragspire::IWindowRequest* _windowRequest = nullptr;
};

/// Opens a window in place of all others when it is created.
class OnEnableShowWindow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Cragspire::WindowID _windowId;
    Cragspire::IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Hurdleland

namespace Cragspire::UI {

/// Opens or closes a window, or swaps one object for another.
class OpenWindowButton final : public ButtonAction {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    Ref<SceneObject> _openTransform;
    Ref<SceneObject> _closeTransform;
    WindowID _windowId;
    SoundClip _clickSound;
    bool _useWindow = false;
    bool _openClose = false;  ///< True closes.
    WindowType _windowType = WindowType::Single;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire::UI

namespace Cragspire {

/// A zone that opens a window or shows an object when someone walks in, and again only after they have left.
class ShowOnTriggerEnter final : public Component {
public:
    Event<> OnEnter;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<SceneObject> _objectToShow;
    LayerMask _layersToEnter;
    bool _useWindow = false;
    WindowID _window;
    SoundClip _audioClip;
    Ref<Collider> _enteredObject;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire
