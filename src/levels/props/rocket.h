#pragma once

#include "core/game.h"

namespace Cragspire {

/// Fires rockets along its own right.
class RpgScript final : public Component {
public:
    void Describe(Fields& fields) override;
    void Shoot();

private:
    Template rocket;  ///< With a rigid body on its root.
};

/// Bursts on the first thing that it hits.
class RocketScript final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Template Explosion;
    bool _hasBurst = false;
};

}  // namespace Cragspire
