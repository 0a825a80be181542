#pragma once

#include "core/game.h"

namespace Cragspire::Levels {

/// One frame of the motion of a prize. `speed` is in radians a second; `height` is how far it strays from `restY`.
inline void BobAndSpin(SceneObject& object, float restY, float speed, float height) {
    constexpr float DegreesPerSecond = 250;
    Vec3 position = object.Position();
    position.y = restY + height * static_cast<float>(std::sin(Time().Now() * speed));
    object.SetPositionAndRotation(
        position, glm::normalize(AngleAxis(DegreesPerSecond * Time().Delta(), Axis::Up) * object.Rotation()));
}

}  // namespace Cragspire::Levels
