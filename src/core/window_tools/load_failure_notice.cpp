#include "core/window_tools/load_failure_notice.h"

#include "core/transitions/transition_manager.h"

namespace Cragspire::UI {

void LoadFailureNotice::Describe(Fields& fields) {
    fields.Required("_windowId", _windowId);
    fields.Inject(_windowRequest);
}

void LoadFailureNotice::OnStart() {
    const auto transitions = SceneLoader::TransitionManager::Instance();
    if (!transitions) return Log::Error("{}: there is no transition manager to hear from", Object().Path());
    // Over the fallback's own windows, which it opened while the screen was covered.
    transitions->onLoadFailed.Subscribe(
        this, [this](const std::string&) { _windowRequest->OpenWindow(_windowId, WindowType::Additive); });
}

}  // namespace Cragspire::UI
