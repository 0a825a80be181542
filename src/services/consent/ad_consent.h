#pragma once

#include "core/game.h"

namespace Cragspire {

/// Has the player's consent gathered before any ad is asked for, but does not wait long for it.
class AdConsent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the error, "timeout", or nothing when all went well. It ends at once if ads may already be asked for.
    Task<std::string> GatherConsent();

private:
    static Task<> RunFlow(std::shared_ptr<std::string> error);

    float timeoutSec = 5;
};

}  // namespace Cragspire
