#pragma once

#include "core/game.h"

namespace Cragspire {

/// Swells and shrinks its object in width and height.
class PulseAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { MainScale = Object().LocalScale(); }
    void Update() override;

private:
    Vec3 MainScale{1};
    float speed = 5;     ///< Radians a second.
    float value = 0.3F;  ///< What is added to the scale at most.
};

/// Spins its object about its own axes or the world's.
class RotateAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    int speed = 150;  ///< Degrees a second.
    Vec3 _direction{0, 0, 1};
    bool _useLocal = false;
};

/// Spins its object about its own up.
class moveObstacle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float speed = 5;  ///< Degrees a second.
};

}  // namespace Cragspire
