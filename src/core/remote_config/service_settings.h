#pragma once

#include "engine/content/content.h"
#include "engine/content/fields.h"

#include "core/game.h"

namespace Cragspire::Services {

/// What a deployment decides about the services that have no scene object.
struct ServiceSettings : DataAsset {
    std::string appStatsKey;  ///< A secret: never log it.
    std::string interstitialIdParameter;
    std::string defaultInterstitialId;
    float adStartLimit = 10;  ///< Seconds that the ads may hold up the boot.

    static const ServiceSettings& Get() { return GetContent().Load<ServiceSettings>("settings/services"); }

    void Describe(Fields& fields) override {
        fields.Required("appStatsKey", appStatsKey);
        fields.Required("interstitialIdParameter", interstitialIdParameter);
        fields.Required("defaultInterstitialId", defaultInterstitialId);
        fields("adStartLimit", adStartLimit);
    }
};

}  // namespace Cragspire::Services
