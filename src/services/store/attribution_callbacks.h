#pragma once

#include "core/extensions/singleton.h"
#include "services/back_ends/analytics_back_ends.h"

namespace Cragspire {

/// Starts the attribution for an install that a campaign brought, and tells it of ad revenue.
class AttributionCallbacks : public Hurdleland::Tools::Singleton<AttributionCallbacks>,
                             public Services::IAttribution::Listener {
public:
    static void LogAdRevenue(const std::string& network, const std::string& adUnitId, const std::string& adFormat,
                             const std::string& currency, double revenue);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Task<> StartUnlessOrganic();
    bool IsSkipped() const { return skipOrganicUsers && isOrganicUser; }

    std::string attributionDevKey;  ///< A secret: never log it.
    std::string iosAppId = "123456789";
    bool skipOrganicUsers = true;
    bool isOrganicUser = false;
};

}  // namespace Cragspire
