/*
 * Fetches remote values and retries until a subclass accepts them. `Tick` calls `Init`, which
 * starts `Fetch`, which passes the time of a successful fetch to the subclass's `Continuation`.
 * Setting `_isInited` there ends the retries, but fetches already under way may still finish and
 * deliver again.
 */
#include "core/remote_config/remote_config.h"

#include "core/remote_config/app_platform.h"
#include "core/remote_config/service_settings.h"

namespace Cragspire::Services {
namespace {

void LogArrival(const std::string& parameter, DateTime fetchTime) {
    Log::Info("{} data loaded and ready for use. Last fetch time {}.", parameter, fetchTime.ToUsText());
}

}  // namespace

void RemoteFetcher::Init() {
    if (!CanInit || !Shared<IReachability>().IsOnline()) return;
    // The slots are used in a ring: the 21st fetch has count 20, takes slot 0 and cancels the
    // first one if it is still running.
    TaskHandle& oldest = _fetches[_fetchCount++ % _fetches.size()];
    oldest.Cancel();
    oldest = StartTask(this, Fetch());
}

void RemoteFetcher::Tick() {
    if (_isInited) return;
    if (_timeToUpdate >= RetryPeriod) {
        Init();
        // Reset even when `Init` started nothing, so an offline device is asked again after
        // another full period.
        _timeToUpdate = 0;
    }
    _timeToUpdate += Time().Delta();
}

Task<> RemoteFetcher::Fetch() {
    try {
        Continuation(co_await Shared<IRemoteConfigProvider>().FetchAndActivate());
    } catch (const ProviderError& error) {
        Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", error.what());
    }
}

void AbstractConfig::RewriteCommand(const std::string& command, int value) {
    // Unknown keys are ignored, and any value but 1, such as 2, clears the flag.
    if (_keyData.Find(command)) _keyData.Set(command, value == 1);
}

void AbstractConfig::Continuation(DateTime fetchTime) {
    try {
        _keyData = Json::Parse(Shared<IRemoteConfigProvider>().GetString(DataName())).AsObject();
    } catch (const JsonError& error) {
        Log::Error("The remote parameter {} is no JSON object: {}", DataName(), error.what());
        // Leaves `_isInited` as it was, so a first failure is retried, and values from an earlier
        // fetch stay in place.
        return;
    }

    std::string listing;
    for (const auto& [key, value] : _keyData.AsObject()) listing += fmt::format("{}:{}\n", key, value.Dump());
    Log::Info("[TestData] {}\n{}", DataName(), listing);
    LogArrival(DataName(), fetchTime);
    // Set before the event, so that listeners who ask `IsInit` get true.
    _isInited = true;
    OnDataComplete.Raise();
}

std::string InterstitialIdTestData::TestId() const {
    return _remoteId.empty() ? ServiceSettings::Get().defaultInterstitialId : _remoteId;
}

void InterstitialIdTestData::Continuation(DateTime fetchTime) {
    Log::Info("InterstitialIdTestData.FetchComplete");
    const std::string& parameter = ServiceSettings::Get().interstitialIdParameter;
    try {
        _remoteId = Shared<IRemoteConfigProvider>().GetString(parameter);
    } catch (const ProviderError&) {
        _remoteId.clear();
    }
    if (!_remoteId.empty()) LogArrival(parameter, fetchTime);
    Log::Info("[TestDataInter] {}", TestId());
    // Ready even without a remote id, since `TestId` then gives the default; an empty parameter is
    // not fetched again.
    _isInited = true;
    OnDataComplete.Raise();
}

}  // namespace Cragspire::Services
