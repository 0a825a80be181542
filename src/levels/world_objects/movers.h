#pragma once

#include "character/entity/entity.h"
#include "engine/animation/tween.h"

namespace MOSSGATE::StrideKit {

/// Slides its object to an offset, and back.
class Mover final : public Component {
public:
    Vec3 offset{0};
    float duration = 0;       ///< Seconds.
    float resetDuration = 0;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override { m_initialPosition = Object().LocalPosition(); }

    /// Always sets out from the resting place.
    void ApplyOffset();
    void ResetMover() { SlideTo(m_initialPosition, resetDuration); }

private:
    void SlideTo(Vec3 position, float seconds);

    Vec3 m_initialPosition{0};
    TweenSlot m_slide;
};

/// Spins its object.
class Rotator final : public Component {
public:
    Space space = Space::Self;
    Vec3 eulers{0, -180, 0};  ///< Degrees a second.

    void Describe(Fields& fields) override;
    void LateUpdate() override { Spin(Object(), eulers, space); }

    /// One frame of a turn at `rates` degrees a second.
    static void Spin(SceneObject& object, Vec3 rates, Space space);
};

/// Bobs its object along its own up, over `2 * amplitude / speed` metres.
class Floater final : public Component {
public:
    float speed = 2;         ///< Radians a second.
    float amplitude = 0.5F;  ///< Metres a second at the fastest.

    void Describe(Fields& fields) override;
    void LateUpdate() override;
};

/// Turns a platform over whenever the human jumps.
class GridPlatform final : public Component {
public:
    Ref<SceneObject> platform;
    float rotationDuration = 0.5F;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnStart() override;

    void Move();

private:
    bool m_clockwise = true;
    TweenSlot m_flip;
};

}  // namespace MOSSGATE::StrideKit
