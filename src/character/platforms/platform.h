#pragma once

#include <vector>

#include "core/game.h"

namespace MOSSGATE::StrideKit {

/// Ground that carries its riders. A character attaches its object to the platform under its feet.
/// Platforms move once a frame, before the characters: at the physics rate they and their riders would stutter.
class Platform : public Component {
public:
    bool NeedToChangeRotation = false;  ///< Riders turn with it. One that tilts needs this, or it deflects them.
    bool manualUpdate = false;          ///< The owner calls `PlatformUpdate` itself, once a frame.

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return 5; }
    /// Tags the object "Platform".
    void OnCreate() override;
    void OnEnable() override { CacheTransform(); }
    void Update() override {
        if (!manualUpdate) PlatformUpdate();
    }

    /// Moves the platform and its riders on by `Time().Delta()`.
    virtual void PlatformUpdate() = 0;

    virtual void Attach(SceneObject& rider);
    virtual void Detach(SceneObject& rider);
    void DetachAll() { m_attachedTransforms.clear(); }

protected:
    void CacheTransform();
    /// Passes on to the riders how the platform has moved and turned since `CacheTransform`.
    virtual void HandleAttachedTransforms();
    /// Called with `NeedToChangeRotation`.
    virtual void TurnRider(SceneObject& rider, Quat turn) { rider.RotateWorld(turn); }

    template <class Action>
    void ForEachRider(Action&& action) const {
        for (const Ref<SceneObject>& rider : m_attachedTransforms) {
            if (rider) action(*rider);
        }
    }

private:
    Vec3 m_lastPosition{0};
    Quat m_lastRotation;
    std::vector<Ref<SceneObject>> m_attachedTransforms;
};

}  // namespace MOSSGATE::StrideKit
