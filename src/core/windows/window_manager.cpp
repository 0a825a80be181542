/*
 * Runs the windows from boot to scene change. Init keeps one manager across scenes and starts
 * StartUp, which reads the catalogue, builds the controls and lets loads proceed by setting
 * `_isInit`. OpenWindow goes through Open and LoadWindow, which reuses an instance from
 * `_availableWindows` or has InstantiateWindow make an inactive one. Each instance is stored with
 * the container that injected it, and drops out of use when that container is gone. Closing merely
 * hides a window; the transition's cut point or a scene activation destroys it.
 */
#include "core/windows/window_manager.h"

#include "core/boot/full_load.h"
#include "core/input/mobile_ui.h"
#include "core/input/pc_ui.h"
#include "core/transitions/transition_manager.h"
#include "core/windows/waiter.h"
#include "engine/base/finally.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/injection/lifetime_scope.h"

namespace Cragspire {
namespace {

// Holds the one manager that won, so that Init can recognise a later copy.
struct StartedWindowManager {
    Ref<WindowManager> instance;
};

}  // namespace

void WindowManager::Describe(Fields& fields) {
    fields.Required("_canvas", _canvas);
    fields.Required("_windowsReference", _windowsReference);
    fields.Required("_pcUiReference", _pcUiReference);
    fields.Required("_mobileUiReference", _mobileUiReference);
    fields("_rewardReference", _rewardReference);
}

void WindowManager::Construct(Container& container, Waiter& waiter) {
    _rootContainer = container;
    _waiter = waiter;
}

void WindowManager::Init() {
    Ref<WindowManager>& instance = Shared<StartedWindowManager>().instance;
    if (instance) {
        // A second manager, such as one from a boot scene loaded again, removes itself. A repeated
        // Init on the same manager changes nothing.
        if (instance != this) Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    Start(StartUp());
}

Task<> WindowManager::StartUp() {
    try {
        SceneLoader::TransitionManager::Instance()->onCutPoint.Subscribe(this, &WindowManager::ClearAllWindows);
        World::Current().OnSceneActivated.Subscribe(this, &WindowManager::ClearOrphanedWindows);
        _catalogue = WindowCatalogue::Read(_windowsReference);
        CreateHud();
    } catch (const std::exception& error) {
        // Without windows there is no menu, and no way on.
        Log::Error("Failed to load wrapper: {}", error.what());
        World::Current().RequestQuit(1);
        co_return;
    }
    // Entries with a negative order, say -1, are opened before `_isInit` is set and so delay the
    // boot; those from 0 up follow once loads may already run.
    co_await PreloadFiles(/*beforeReady=*/true);
    _isInit = true;
    OnObjectInit.Raise();
    co_await PreloadFiles(/*beforeReady=*/false);
}

void WindowManager::CreateHud() {
    _pcui = _rootContainer->Instantiate(_pcUiReference, {.parent = &Object()}).Get<UI::PCUI>();
    // Both layouts start hidden; SetActive later shows the one that fits the platform.
    _pcui->SetActive(false, false);
    _pcui->OnPauseRequest.Subscribe(this, [this] { OnPauseRequest.Raise(); });
    _pcui->OnResumeRequest.Subscribe(this, [this] { OnResumeRequest.Raise(); });

    _mobileInput = _rootContainer->Instantiate(_mobileUiReference, {.parent = &Object()}).Get<Input::MobileUI>();
    _mobileInput->SetActive(false, false);
    _mobileInput->OnPauseRequest.Subscribe(this, [this] { OnPauseRequest.Raise(); });

    if (_rewardReference)
        _rewardWindow = _rootContainer->Instantiate(_rewardReference, {.parent = &Object(), .active = false});
}

Task<> WindowManager::PreloadFiles(bool beforeReady) {
    for (const Window& window : _catalogue.Windows()) {
        if (!window.Asset || (window.LoadOrder < 0) != beforeReady) continue;
        // Opens the template's file without making a window. The wait after it spreads the work
        // over frames, one file in each.
        Guarded([&] { GetContent().Open(GetContent().RequireFile(AssetKinds::Template, window.Asset.Id())); });
        co_await NextFrame();
    }
}

void WindowManager::UpdateResolver() {
    const LifetimeScope* scope = LifetimeScope::Current();
    // With no scope, or just the root's, `_sceneContainer` keeps its former value;
    // InstantiateWindow falls back to the root container when that is empty.
    if (scope && !scope->IsRoot()) {
        _sceneContainer = scope->GetContainer();
        Log::Info("{}", scope->Object().Name());
    } else if (World::Current().SceneName() != "Init") {
        Log::Warning("There is no container on scene. Create it. Scene: {}", World::Current().SceneName());
    }
}

TaskHandle WindowManager::OpenWindow(std::string windowId, WindowType windowType) {
    // One open at a time: a request made during another is dropped, not queued, and its caller
    // gets an empty handle.
    if (_isWaitForOpen) return {};
    // An open that waits for its window ends with the scene that asked for it, so that the next scene's may begin.
    const LifetimeScope* scope = LifetimeScope::Current();
    const LifeToken asker = scope && !scope->IsRoot() ? LifeToken(*scope) : LifeToken::Forever();
    return Start(Open(std::move(windowId), windowType), asker);
}

Task<> WindowManager::Open(std::string id, WindowType type) {
    _isWaitForOpen = true;
    // Being a local of the coroutine, it resets the flag on each way out, including an exception
    // or the end of the asker's life. Otherwise every later open would be refused.
    const Finally endWait([this] { _isWaitForOpen = false; });

    WindowInfo* window = FindLoaded(id);
    if (!window) {
        _waiter->ShowWindow(true);
        // Holds its own reference to the spinner and tests it, since the spinner may be gone by
        // the time the load ends.
        const Finally hideSpinner([waiter = _waiter] {
            if (waiter) waiter->ShowWindow(false);
        });
        window = co_await LoadWindow(id);
    }
    if (!window) co_return;

    // Must come before the activation below: the new window is already in `_availableWindows` and
    // would be hidden with the others.
    if (type == WindowType::Single) CloseAllWindows();
    // Puts the window after its siblings on the canvas, which is the order OpenWindowIds reports
    // as topmost.
    if (type == WindowType::Additive) window->Object().SetSiblingIndex(_canvas->ChildCount());
    window->Object().SetActive(true);
    OnWindowOpened.Raise(id, type);
}

void WindowManager::CloseWindow(const std::string& windowId, WindowType closeType) {
    // A Single close uses the id just for the event. Otherwise the id must belong to a loaded
    // window, or nothing happens and no event is raised.
    if (closeType == WindowType::Single) {
        CloseAllWindows();
    } else if (const WindowInfo* window = FindLoaded(windowId)) {
        window->Object().SetActive(false);
    } else {
        return;
    }
    OnWindowClosed.Raise(windowId, closeType);
}

void WindowManager::CloseAllWindows() {
    if (!IsActiveAndEnabled()) return;  // The game is ending.
    // A copy, since a window may do anything as it closes.
    for (const LoadedWindow& window : std::vector(_availableWindows)) {
        if (window.info) window.info->Object().SetActive(false);
    }
    OnWindowClosed.Raise("", WindowType::Single);
}

TaskHandle WindowManager::Preload(LifeToken token, std::vector<std::string> windowIds) {
    return token.IsAlive() ? Start(LoadInOrder(std::move(windowIds)), token) : TaskHandle();
}

Task<> WindowManager::LoadInOrder(std::vector<std::string> ids) {
    // One after another, in the given order; an empty id throws in LoadWindow and ends the rest of
    // the list.
    for (const std::string& id : ids) co_await LoadWindow(id);
}

Task<WindowInfo*> WindowManager::LoadWindow(std::string id) {
    if (id.empty()) throw std::invalid_argument("No assigned window id");
    // Lets callers ask during the boot: the catalogue and the early files are ready once this
    // passes.
    co_await WaitUntil([this] { return _isInit; });
    // Not in the caller's frame: a scene asks while its scope is still injecting it.
    if (!FindLoaded(id)) co_await NextFrame();
    // Looks again after the wait, since another request may have loaded the same window meanwhile.
    // From here to the push_back nothing suspends, so two loads cannot both add it.
    if (WindowInfo* loaded = FindLoaded(id)) co_return loaded;

    const Window* entry = _catalogue.Find(id);
    if (!entry || !entry->Asset) {
        Log::Warning("The catalogue has no window {}", id);
        co_return nullptr;
    }
    SceneObject* instance = InstantiateWindow(*entry);
    if (!instance) co_return nullptr;
    WindowInfo& info = instance->Get<WindowInfo>();
    // Records the same choice of container that InstantiateWindow made, so FindLoaded can tell
    // when the window's services are gone.
    _availableWindows.push_back({info, _sceneContainer ? _sceneContainer : _rootContainer});
    co_return &info;
}

SceneObject* WindowManager::InstantiateWindow(const Window& window) {
    // Picks the container at each call, so the retry below uses what UpdateResolver has found by
    // then. The instance starts inactive, and Open activates it when its turn comes.
    const auto instantiate = [&] {
        return &(_sceneContainer ? _sceneContainer : _rootContainer)
                    ->Instantiate(window.Asset, {.parent = &*_canvas, .active = false});
    };
    if (!_sceneContainer) UpdateResolver();
    try {
        return instantiate();
    } catch (const ContentError& error) {
        Log::Error("The window {} cannot be loaded: {}", window.Id, error.what());
        return nullptr;
    } catch (const std::exception& error) {
        Log::Error("There is error with injection in: {}. {}", window.Id, error.what());
    }

    UpdateResolver();
    SceneObject* instance = nullptr;
    try {
        instance = instantiate();
    } catch (const std::exception& error) {
        Log::Error("There is error with retry injection in: {}. {}", window.Id, error.what());
    }
    Log::Info("RetryComplete: {}", window.Id);
    return instance;
}

WindowInfo* WindowManager::FindLoaded(std::string_view id) const {
    for (const auto& [info, injectedBy] : _availableWindows) {
        // Both references must be alive: a window whose container has died counts as not loaded,
        // and a fresh one is made.
        if (info && injectedBy && info->WindowId() == id) return info.Get();
    }
    return nullptr;
}

std::vector<std::string> WindowManager::OpenWindowIds() const {
    std::vector<std::string> ids;
    // Goes by the canvas's children instead of `_availableWindows`, because their order is the
    // stacking order.
    for (const auto& child : _canvas->Children()) {
        const WindowInfo* info = child->Find<WindowInfo>();
        if (info && child->IsActiveInHierarchy()) ids.push_back(info->WindowId());
    }
    return ids;
}

void WindowManager::ClearAllWindows() {
    // The list is emptied first, so whatever runs during the destruction finds no window to reuse.
    for (const LoadedWindow& window : std::exchange(_availableWindows, {})) {
        if (window.info) window.info->Object().Destroy();
    }
}

/// A load without the overlay has no cut point, and would leave windows that hold the dead scene's services.
void WindowManager::ClearOrphanedWindows() {
    std::erase_if(_availableWindows, [](const LoadedWindow& window) {
        if (window.info && !window.injectedBy) window.info->Object().Destroy();
        return !window.injectedBy;
    });
}

void WindowManager::HideAll() {
    // Starts afresh, so Show brings back just the windows visible at this call. They must be noted
    // before CloseAllWindows hides them.
    _hiddenWindows.clear();
    for (const LoadedWindow& window : _availableWindows) {
        if (window.info && window.info->Object().IsActiveInHierarchy()) _hiddenWindows.push_back(window.info);
    }
    CloseAllWindows();
}

void WindowManager::Show() {
    // Walks a copy, since a window may call HideAll as it becomes active and change the list.
    for (const Ref<WindowInfo>& window : std::vector(_hiddenWindows)) {
        if (window) window->Object().SetActive(true);
    }
}

void WindowManager::SetState(bool isPaused) {
    if (_pcui) _pcui->SetState(isPaused);
}

void WindowManager::SetActive(bool isActive, bool enablePause) {
    // Both layouts exist on every platform, so the platform decides here which one is driven.
    if (FullLoad::IsPC()) {
        if (_pcui) _pcui->SetActive(isActive, enablePause);
    } else if (_mobileInput) {
        _mobileInput->SetActive(isActive, enablePause);
    }
}

void WindowManager::BlockPause(bool state) {
    if (FullLoad::IsPC()) {
        if (_pcui) _pcui->BlockPause(state);
    } else if (_mobileInput) {
        _mobileInput->BlockPause(state);
    }
}

void WindowManager::Show(const std::string& itemId) {
    // It shows itself, if it has something to show.
    if (_rewardWindow) _rewardWindow->Get<IRewardRequest>().Show(itemId);
}

}  // namespace Cragspire
