#pragma once

#include "core/game.h"

namespace MOSSGATE::StrideKit {
class Player;
}

namespace Cragspire {

/// Remembers where the player last stood on safe ground, which is the layer "Default". It sits on a trigger at the
/// feet.
class PlayerStablePosition : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    Vec3 FindStablePosition() const { return _lastStablePos; }

private:
    Ref<MOSSGATE::StrideKit::Player> _player;
    Vec3 _lastStablePos{0};
};

}  // namespace Cragspire
