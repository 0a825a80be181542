#pragma once

#include <string>

namespace Cragspire {

/// Shows the player what an item granted. The window manager passes the request on to the component of its reward
/// template, which implements this too.
class IRewardRequest {
public:
    virtual ~IRewardRequest() = default;
    virtual void Show(const std::string& itemId) = 0;
};

}  // namespace Cragspire
