/*
 * Declares one component that answers several contracts, so that callers can depend on the narrow
 * interface they need. Init has to run before loads can finish, since they wait for the state that
 * IsInit reports. The two Show overloads are unrelated: the plain one undoes HideAll, and the one
 * with an item id goes to the reward window.
 */
#pragma once

#include "core/contracts/input_ui_request.h"
#include "core/contracts/interface_controller.h"
#include "core/contracts/load_condition.h"
#include "core/contracts/reward_request.h"
#include "core/contracts/window_request.h"
#include "core/windows/window_catalogue.h"

namespace Engine {
class Container;
}

namespace Cragspire {

class Waiter;
namespace Input {
class MobileUI;
}
namespace UI {
class PCUI;
}

/// Loads windows when they are first needed, and keeps them, open or closed, until the scene changes. It also owns
/// what every level shares: the controls of both layouts and the reward window.
class WindowManager : public Component,
                      public IWindowRequest,
                      public IInterfaceController,
                      public Scene::ILoadCondition,
                      public IInputUiRequest,
                      public IRewardRequest {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container, Waiter& waiter);

    bool IsInit() const override { return _isInit; }
    void Init() override;

    // Returns before the window is open; the handle is empty if another open is still running.
    TaskHandle OpenWindow(std::string windowId, WindowType windowType) override;
    void CloseWindow(const std::string& windowId, WindowType closeType) override;
    void CloseAllWindows() override;
    // Makes the windows without showing them, so a later OpenWindow finds them at once. It stops
    // with the token.
    TaskHandle Preload(LifeToken token, std::vector<std::string> windowIds) override;
    /// From the lowest to the topmost.
    std::vector<std::string> OpenWindowIds() const;

    void HideAll() override;
    void Show() override;

    void SetState(bool isPaused) override;
    void SetActive(bool isActive, bool enablePause) override;
    void BlockPause(bool state) override;

    void Show(const std::string& itemId) override;

protected:
    void UpdateResolver() override;

private:
    struct LoadedWindow {
        Ref<WindowInfo> info;
        // Tested as a sign of life: once it is empty, the window must not be reused.
        Ref<Container> injectedBy;
    };

    Task<> StartUp();
    void CreateHud();
    Task<> PreloadFiles(bool beforeReady);

    Task<> Open(std::string id, WindowType type);
    Task<> LoadInOrder(std::vector<std::string> ids);
    Task<WindowInfo*> LoadWindow(std::string id);
    SceneObject* InstantiateWindow(const Window& window);
    WindowInfo* FindLoaded(std::string_view id) const;
    void ClearAllWindows();
    void ClearOrphanedWindows();

    Ref<SceneObject> _canvas;
    TextAsset _windowsReference;
    Template _pcUiReference;
    Template _mobileUiReference;
    Template _rewardReference;

    WindowCatalogue _catalogue;
    std::vector<LoadedWindow> _availableWindows;
    // What HideAll last found visible.
    std::vector<Ref<WindowInfo>> _hiddenWindows;
    Ref<Container> _rootContainer;
    // Empty until UpdateResolver finds a scene's scope.
    Ref<Container> _sceneContainer;
    Ref<Waiter> _waiter;
    Ref<UI::PCUI> _pcui;
    Ref<Input::MobileUI> _mobileInput;
    Ref<SceneObject> _rewardWindow;
    bool _isInit = false;
    // True from the start of Open until it ends in whatever way.
    bool _isWaitForOpen = false;
};

}  // namespace Cragspire
