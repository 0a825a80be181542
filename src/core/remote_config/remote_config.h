#pragma once

#include <array>

#include "core/contracts/remote_data.h"
#include "engine/base/date_time.h"
#include "engine/injection/container_builder.h"

namespace Cragspire::Services {

/// Fetches the remote configuration, again every few seconds until it has arrived.
class RemoteFetcher : public ITickable, public Tracked {
public:
    /// Set once the app platform is usable.
    bool CanInit = false;

    /// Starts one fetch, if it is allowed and the device is online.
    void Init();
    void Tick() override;

protected:
    /// Takes the fetched values, and sets `_isInited` if they are usable.
    virtual void Continuation(DateTime fetchTime) = 0;

    bool _isInited = false;

private:
    static constexpr float RetryPeriod = 3;  ///< Seconds.

    Task<> Fetch();

    /// A slow fetch goes on beside its retries. The oldest is given up, or a silent service would pile them up.
    std::array<TaskHandle, 20> _fetches;
    size_t _fetchCount = 0;
    float _timeToUpdate = 0;
};

/// Serves the JSON object of one remote parameter.
class AbstractConfig : public RemoteFetcher, public virtual IRemoteData {
public:
    bool IsInit() const override { return _isInited; }
    /// Makes an existing key a flag, which is set when `value` is 1.
    void RewriteCommand(const std::string& command, int value);

protected:
    virtual std::string DataName() const = 0;
    const Json* Find(std::string_view key) const override { return _keyData.Find(key); }
    void Continuation(DateTime fetchTime) override;

private:
    Json _keyData;
};

/// The application's switches.
class RemoteConfig : public AbstractConfig {
protected:
    std::string DataName() const override { return "AppData"; }
};

class AbTesting : public AbstractConfig, public IRemoteTestData {
protected:
    std::string DataName() const override { return "ABTesting"; }
};

/// The id of the interstitial's ad unit, which is a remote parameter of its own.
class InterstitialIdTestData : public RemoteFetcher {
public:
    /// May be raised more than once.
    Event<> OnDataComplete;

    bool IsInit() const { return _isInited; }
    std::string TestId() const;

protected:
    void Continuation(DateTime fetchTime) override;

private:
    std::string _remoteId;
};

}  // namespace Cragspire::Services
