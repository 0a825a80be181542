#pragma once

#include "core/contracts/analytics_logger.h"
#include "core/contracts/save_load.h"
#include "core/contracts/window_request.h"
#include "core/settings/global_settings.h"

namespace Cragspire {

/// Starts the main menu: opens its window, takes the loading screen or the transition away and notes a first start.
class MenuInit final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Save::ISaveLoad& saveLoad, Analytics::IAnalyticsLogger& analyticsLogger,
                   IWindowRequest& windowRequest);
    void OnStart() override;

private:
    Task<> StartMenu();
    Task<> FinishTransition();
    void WriteFirstStart();
    void OnShopClosed(const std::string& windowId, WindowType type);

    std::string _mainWindowId;
    std::vector<std::string> _preloadWindowIds;
    std::string _shopWindowId;
    float _defaultCameraSpeed = Settings::DefaultCameraSpeed;

    Save::ISaveLoad* _saveLoad = nullptr;
    Analytics::IAnalyticsLogger* _analyticsLogger = nullptr;
    IWindowRequest* _windowRequest = nullptr;
};

}  // namespace Cragspire
