#pragma once

// The services of the store that the game came from, each reached as `Shared<I...>()`.

#include "core/remote_config/app_platform.h"

namespace Cragspire::Services {

class IInstallReferrer {
public:
    virtual ~IInstallReferrer() = default;
    virtual Task<std::string> Query() = 0;
};

class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;
    virtual Task<bool> IsUpdateAvailable() = 0;
    virtual Task<> StartImmediateUpdate() = 0;
};

class IReviewProvider {
public:
    virtual ~IReviewProvider() = default;
    /// Gives a request that can be launched once.
    virtual Task<std::string> RequestFlow() = 0;
    /// Ends when the player is done with the review.
    virtual Task<> Launch(std::string request) = 0;
};

}  // namespace Cragspire::Services
