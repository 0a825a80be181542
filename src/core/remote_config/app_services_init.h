#pragma once

#include "core/contracts/load_condition.h"
#include "core/remote_config/remote_config.h"

namespace Cragspire::Services {

/// Starts the app platform, and then the fetches of the remote values. After a failed start it is never ready.
class AppServicesInit : public Scene::ILoadCondition, public Tracked {
public:
    void Construct(const std::vector<AbstractConfig*>& remoteData, InterstitialIdTestData& testData);
    bool IsInit() const override { return _isInit; }
    void Init() override { StartTask(this, StartPlatform()); }

private:
    Task<> StartPlatform();

    std::vector<RemoteFetcher*> _fetchers;
    bool _isInit = false;
};

}  // namespace Cragspire::Services
