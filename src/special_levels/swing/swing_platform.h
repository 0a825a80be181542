#pragma once

#include "character/platforms/platform.h"

namespace Cragspire::Levels::SwingSystem {

/// The volume over one side of a swing.
class SwingTrigger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsActive() const;
    SceneObject* EndPoint() const { return _endPoint.Get(); }
    Vec3 Direction() const { return _direction; }

private:
    Ref<SceneObject> _endPoint;
    Vec3 _direction{0};  ///< The axis about which this side turns the plank: 1 or -1 along x.
    Ref<Collider> _rider;
    uint32_t _riderSerial = 0;
};

/// A plank that tilts under its riders, the faster the farther out they stand, and levels itself when it is left.
class SwingPlatform final : public MOSSGATE::StrideKit::Platform {
public:
    static constexpr float MinAngle = 0.5F;  ///< Degrees within which it is level.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void PlatformUpdate() override;

private:
    float Tilt() const { return DeltaAngle(0, EulerAngles(Object().Rotation()).x); }
    void TiltUnder(const SceneObject& rider, const SwingTrigger& side);
    void Level();
    void Turn(Vec3 direction, float degrees);

    std::vector<Ref<SwingTrigger>> _triggers;
    Ref<SceneObject> _centerPoint;
    Vec2 _speedRange{0};     ///< Degrees in a physics step, at the centre and at an end.
    float _restriction = 0;  ///< Degrees of tilt, either way.
};

}  // namespace Cragspire::Levels::SwingSystem
