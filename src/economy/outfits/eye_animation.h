#pragma once

#include "core/game.h"

namespace Cragspire::Items {

/// Glances to one side and the other, for as long as it is enabled.
class EyeAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Start(Glance(), WhileEnabled()); }

private:
    Task<> Glance();

    Vec2 _positionRange{-0.04F, 0.04F};  ///< The two local x positions, in metres.
    float _moveDuration = 0.25F;         ///< Seconds.
    float _idleDuration = 0.8F;          ///< Seconds.
};

}  // namespace Cragspire::Items
