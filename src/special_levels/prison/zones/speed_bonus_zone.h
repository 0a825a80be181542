#pragma once

#include "levels/player/player_view.h"

namespace Cragspire::Levels::Prison {

/// The stretch for which the speed power-up lasts. A player who enters with it gets it back after any other power-up,
/// and loses it on leaving.
class SpeedBonusZone final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void ClearPlayer();

    Ref<PlayerView> _playerView;
    Lifetime _whileKept;
};

}  // namespace Cragspire::Levels::Prison
