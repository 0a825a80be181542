#pragma once

#include "core/game.h"

namespace Cragspire::Levels {

/// One step of a level's ordered start. The next step begins when this one's task has ended.
class ILevelOrder {
public:
    virtual ~ILevelOrder() = default;
    /// Lower values start earlier.
    virtual int Order() const = 0;
    virtual Task<> Init() = 0;
};

}  // namespace Cragspire::Levels
