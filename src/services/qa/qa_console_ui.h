#pragma once

#include "core/game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Cragspire {

/// A tester's buttons. They drive the ad network service directly, past the rules of `NetworkAds`.
class QAConsoleUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void Bind(const Ref<Button>& button, const char* logLine, std::function<void()> action);
    static Task<> RequestConsentAgain();
    Task<> KeepStateCurrent() const;

    Ref<Button> btnShowBannerTop;
    Ref<Button> btnHideBanner;
    Ref<Button> btnShowMREC;
    Ref<Button> btnHideMREC;
    Ref<Button> btnShowInterstitial;
    Ref<Button> btnShowRewarded;
    Ref<Button> btnResetSaves;
    Ref<Button> btnResetConsent;
    Ref<Button> btnCheckUpdate;
    Ref<Text> stateText;
};

/// Makes a panel that lasts for the run, if the game was started with its debug option.
class DebugPanelSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Template _panel;
};

}  // namespace Cragspire
