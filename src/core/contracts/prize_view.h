#pragma once

namespace Cragspire::Levels {

/// Told when the player reaches the level's prize.
class IPrizeView {
public:
    virtual ~IPrizeView() = default;
    virtual void OnPrizeGet() = 0;
};

}  // namespace Cragspire::Levels
