/*
 * Hands the component types of the services to the registry in one call, grouped roughly by area:
 * ads and consent, QA and store, house ads, rating, analytics, rewards, and ad hooks. The types
 * are named at compile time, which is why the headers of all these areas are included here.
 */
#include "services/register_services.h"

#include "engine/content/registry.h"
#include "services/ads/ad_network_service.h"
#include "services/ads/banner_view.h"
#include "services/ads/reward_timer.h"
#include "services/analytics/purchase_senders.h"
#include "services/analytics/window_senders.h"
#include "services/consent/ad_consent.h"
#include "services/consent/age_gate.h"
#include "services/interstitials/ad_hooks.h"
#include "services/interstitials/show_ad_on_request.h"
#include "services/providers/choice_prompt.h"
#include "services/providers/house_ad.h"
#include "services/qa/qa_console_ui.h"
#include "services/qa/qa_log.h"
#include "services/rate_us/rate_us_handler.h"
#include "services/rate_us/rate_us_widgets.h"
#include "services/rewarded/bonus_offers.h"
#include "services/rewarded/reward_views.h"
#include "services/store/app_update_service.h"
#include "services/store/attribution_callbacks.h"

namespace Cragspire {

// The two using directives let the lists name types from those namespaces bare. A type name that
// exists in both would be ambiguous here and need its namespace.
void RegisterServices(Registry& registry) {
    using namespace Analytics;
    using namespace Feedback::RateUs;
    registry.AddAll<Ad::BannerView, Ad::RewardEnabler, AdNetworkService, AdConsent, AgeGatePopup, AgeGateService>();
    // Registering AppUpdateService does not allow several of it at once: a second instance
    // destroys itself in OnCreate.
    registry.AddAll<AttributionCallbacks, AppUpdateService, QAConsoleUI, QALog, DebugPanelSpawner>();
    registry.AddAll<Services::ChoicePrompt, Services::HousePitches, Services::HousePitchView, Services::HouseAdCard>();
    // AbstractRateUsHandler cannot be created, as it has pure virtual methods, so the concrete
    // RateUsHandler stands here. AndroidRateUsPopUp is not in the list: its own Create adds it to
    // a new object.
    registry.AddAll<RateUsHandler, RateUsButton, RateUsEnabler, BaseRateUsMarkCaller>();
    registry.AddAll<OnBuyAnalyticsLevelInfoSender, OnBuyAnalyticsSender, OnBuyLocalAnalyticsSender,
                    OnBuyBonusAnalyticsSender>();
    registry.AddAll<OnEnableAnalyticsSender, UI::SendAnalyticsButton, SpeedrunAnalyticsSender, UI::OutfitBoughtLog>();
    // AdRewardButton and RewardButtonView share RewardGatedButton, which is not listed: by itself
    // it never calls FollowAvailability.
    registry.AddAll<UI::AdRewardButton, UI::RewardButtonView, UI::RewardTimeView, UI::AdLoadingView,
                    UI::AdCompletePlaySound, RopeBonusWindow, AdBonusDisablerZone>();
    registry.AddAll<Services::ShowAdOnRequest, Services::ShowAdOnClick, Levels::OnAdCameraDisable>();
}

}  // namespace Cragspire
