#pragma once

#include "core/game.h"
#include "engine/content/fields.h"

namespace Cragspire {

/// Makes the limited offer's timer whenever it is enabled.
class CreateTimerLimitedOffer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("prefTimerForLimitedOffer", prefTimerForLimitedOffer); }
    void OnEnable() override { Instantiate(prefTimerForLimitedOffer); }

private:
    Template prefTimerForLimitedOffer;
};

}  // namespace Cragspire

// A namespace of its own keeps the class from hiding the engine's wait of the same name.
namespace Cragspire::Props {

/// Sets the game running at its normal speed, and raises an event after a time that is rounded up to whole seconds.
class Delay final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void _Delete() { Object().Destroy(); }

private:
    Task<> CountDown();

    float _delay = 0;  ///< Seconds.
    Event<> _reachedEnd;
};

}  // namespace Cragspire::Props
