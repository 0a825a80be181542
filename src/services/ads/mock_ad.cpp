/*
 * Plays ads without any network: the caller's callback runs and completion is raised before `Show`
 * returns.
 */
#include "services/ads/mock_ad.h"

#include "core/extensions/flag_text.h"
#include "engine/base/enum_names.h"

namespace Cragspire::Ad {

void MockAd::SetBanner(bool isActive) {
    Log::Warning("SetBanner {}", FlagText(isActive));
    // The first call makes the banner even when it asks to hide it. Later calls reuse it.
    if (!std::exchange(_wasBannerMade, true)) {
        _banner = Instantiate(Template("services/mock_banner"));
        _banner->KeepAcrossScenes();
    }
    if (_banner) _banner->SetActive(isActive);
}

void MockAd::Show(AdType adType, bool needToSkipAdditionalCondition, std::function<void()> callback) {
    Log::Warning("Ad is showing, type is {}: is skipping condition: {}", EnumName(adType),
                 FlagText(needToSkipAdditionalCondition));
    if (callback) callback();
    RaiseComplete();
}

}  // namespace Cragspire::Ad
