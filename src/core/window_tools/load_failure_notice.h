#pragma once

#include "core/contracts/window_request.h"
#include "core/window_tools/window_id.h"

namespace Cragspire::UI {

/// Tells the player, over the scene that the game fell back to, that the one they chose could not be loaded.
class LoadFailureNotice final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    WindowID _windowId;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire::UI
