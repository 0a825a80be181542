/*
 * Wires a tester's buttons to the ad, consent, age gate and update services, and keeps a status
 * text current. `OnStart` gives each assigned button its action through `Bind`, which logs the
 * click before it acts. Actions look their service up when they are clicked, so a button can be
 * bound before the service exists. A separate component puts a panel into the game when it runs in
 * debug mode.
 */
#include "services/qa/qa_console_ui.h"

#include "core/extensions/flag_text.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "services/ads/ad_network_service.h"
#include "services/consent/ad_consent.h"
#include "services/consent/age_gate.h"
#include "services/qa/qa_log.h"
#include "services/store/app_update_service.h"

namespace Cragspire {
namespace {

using Services::AdPosition;

/// An action that does nothing while there is no service.
template <class Method, class... Args>
std::function<void()> OnAdService(Method method, Args... args) {
    // The method and its arguments are captured by value, since the click comes long after this
    // function has returned.
    return [=] {
        if (AdNetworkService* service = AdNetworkService::instance()) (service->*method)(args...);
    };
}

// The two member pointers let one function serve both interstitial and rewarded ads. Without a
// service, it logs that and stops.
void TryShowAd(bool (AdNetworkService::*canShow)() const, void (AdNetworkService::*show)(),
               std::string_view notReadyLine) {
    AdNetworkService* service = AdNetworkService::instance();
    if (!service) return QALog::Log("AdNetworkService == null");
    if (!(service->*canShow)()) QALog::Log(notReadyLine);
    (service->*show)();
}

// Removes the stored age group and nothing else. The player's other preferences are left alone.
void ForgetAgeGroup() {
    Shared<Preferences>().Delete(AgeGatePopup::Key);
    Shared<Preferences>().Save();
}

void CheckForAppUpdate() {
    if (const Ref<AppUpdateService> updates = AppUpdateService::Instance()) {
        updates->CheckForUpdate();
    } else {
        QALog::Log("AppUpdateService not found");
    }
}

}  // namespace

void QAConsoleUI::Describe(Fields& fields) {
    fields("btnShowBannerTop", btnShowBannerTop);
    fields("btnHideBanner", btnHideBanner);
    fields("btnShowMREC", btnShowMREC);
    fields("btnHideMREC", btnHideMREC);
    fields("btnShowInterstitial", btnShowInterstitial);
    fields("btnShowRewarded", btnShowRewarded);
    fields("btnResetSaves", btnResetSaves);
    fields("btnResetConsent", btnResetConsent);
    fields("btnCheckUpdate", btnCheckUpdate);
    fields("stateText", stateText);
}

void QAConsoleUI::OnStart() {
    using Service = AdNetworkService;
    Bind(btnShowBannerTop, "Show Banner (Top)", OnAdService(&Service::ShowBanner, AdPosition::Top));
    Bind(btnHideBanner, "Hide Banner", OnAdService(&Service::HideBanner));
    Bind(btnShowMREC, "Show MREC (BottomRight)", OnAdService(&Service::ShowMREC, AdPosition::BottomRight));
    Bind(btnHideMREC, "Hide MREC", OnAdService(&Service::HideMREC));
    Bind(btnShowInterstitial, "Try Show Interstitial", [] {
        TryShowAd(&Service::CanShowInterstitial, &Service::ShowInterstitial, "Interstitial not ready or cooldown");
    });
    Bind(btnShowRewarded, "Try Show Rewarded",
         [] { TryShowAd(&Service::CanShowRewarded, &Service::ShowRewarded, "Rewarded not ready"); });
    Bind(btnResetSaves, "Reset the age gate's preferences", ForgetAgeGroup);
    Bind(btnResetConsent, "Reset the consent and request it again", [this] { Start(RequestConsentAgain()); });
    Bind(btnCheckUpdate, "CheckForUpdate()", CheckForAppUpdate);

    // Unlike the buttons, these subscriptions need the service to exist by now. One that turns up
    // later is not listened to.
    if (Service* service = Service::instance()) {
        service->OnInterstitialClosed.Subscribe(this, [] { QALog::Log("Interstitial closed"); });
        service->OnRewardedClosed.Subscribe(this, [] { QALog::Log("Rewarded closed"); });
        service->OnUserEarnedReward.Subscribe(this, [] { QALog::Log("User earned reward"); });
    }
    // `KeepStateCurrent` uses the text without a test, so it must not start without one.
    if (stateText) Start(KeepStateCurrent());
}

// A button that is not assigned is skipped, so a panel may leave some out. `logLine` is kept as a
// bare pointer and has to outlive the button, as the string literals passed here do.
void QAConsoleUI::Bind(const Ref<Button>& button, const char* logLine, std::function<void()> action) {
    if (!button) return;
    button->OnClick.Subscribe(this, [logLine, action = std::move(action)] {
        QALog::Log(logLine);
        action();
    });
}

Task<> QAConsoleUI::RequestConsentAgain() {
    Services::IConsentProvider& provider = Shared<Services::IConsentProvider>();
    // Comes before the search for `AdConsent`, so the stored answer is gone even when there is
    // nothing in the scene to ask again.
    provider.Reset();
    AdConsent* consent = World::Current().Find<AdConsent>();
    if (!consent) co_return QALog::Log("AdConsent not found in scene");
    // An empty string means success. After an error the state is still logged below, since it
    // shows what the provider now allows.
    if (const std::string error = co_await consent->GatherConsent(); !error.empty()) QALog::Log("[AdConsent] " + error);
    QALog::Log(fmt::format("AdConsent CanRequestAds={}", FlagText(provider.CanRequestAds())));
}

Task<> QAConsoleUI::KeepStateCurrent() const {
    // Writes after 0.5 seconds, then at 1.5, 2.5 and so on. The loop has no end of its own and
    // runs until its task is stopped.
    for (co_await Delay(0.5F);; co_await Delay(1)) {
        // Looked up afresh each round, as the service may come or go. Without one, both kinds of
        // ad show as not ready.
        const AdNetworkService* service = AdNetworkService::instance();
        stateText->Format("Consent CanRequestAds: {}\nInterstitial ready: {}\nRewarded ready: {}\nAge group: {}",
                          FlagText(Shared<Services::IConsentProvider>().CanRequestAds()),
                          FlagText(service && service->CanShowInterstitial()),
                          FlagText(service && service->CanShowRewarded()),
                          Shared<Preferences>().Get(AgeGatePopup::Key, "(not selected)"));
    }
}

void DebugPanelSpawner::Describe(Fields& fields) {
    // Required, unlike the console's fields, because `OnCreate` instantiates it without a test.
    fields.Required("_panel", _panel);
}

void DebugPanelSpawner::OnCreate() {
    if (Shared<Application>().debug) Instantiate(_panel).KeepAcrossScenes();
}

}  // namespace Cragspire
