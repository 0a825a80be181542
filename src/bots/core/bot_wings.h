#pragma once

#include <optional>

#include "core/game.h"
#include "engine/base/reactive_property.h"

namespace Cragspire::BotSystem {

/// The component that gives a bot its wings on the ladder level.
class IBotWings {
public:
    virtual ~IBotWings() = default;
    /// How many times faster the wings now worn climb; empty without wings, or for wings that have no figure.
    virtual const ReactiveProperty<std::optional<float>>& ClimbSpeed() const = 0;
};

}  // namespace Cragspire::BotSystem
