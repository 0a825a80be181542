#pragma once

#include "core/game.h"

namespace Cragspire {

enum class WindowType {
    Single,    ///< In place of every other window.
    Additive,  ///< On top of what is open.
};

/// Opens and closes windows by their id in the catalogue. The handles may be awaited or dropped.
class IWindowRequest {
public:
    Event<const std::string&, WindowType> OnWindowOpened;
    /// Closing all windows raises it with an empty id.
    Event<const std::string&, WindowType> OnWindowClosed;

    virtual ~IWindowRequest() = default;

    /// At once if the window is loaded, else in the next frame. A request made while another is pending is dropped.
    virtual TaskHandle OpenWindow(std::string windowId, WindowType windowType) = 0;
    /// `Single` closes every window.
    virtual void CloseWindow(const std::string& windowId, WindowType closeType) = 0;
    virtual void CloseAllWindows() = 0;
    /// Loads the windows one after another, for as long as `token` lives.
    virtual TaskHandle Preload(LifeToken token, std::vector<std::string> windowIds) = 0;
    /// From now on windows are injected by the running scene's scope.
    void Init() { UpdateResolver(); }

protected:
    virtual void UpdateResolver() = 0;
};

}  // namespace Cragspire
