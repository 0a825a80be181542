#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

/// A ball joint with a limited swing and twist, which hangs the body on its object from another: a ragdoll's
/// shoulder, hip or neck. The limits are measured from the pose in which it is created.
class CharacterJoint : public Component {
public:
    /// How a joint that was torn apart is pulled together.
    struct Projection {
        bool enabled = false;
        float distance = 0.1F;  ///< Metres of gap that are left to the solver.
        float angle = 180;      ///< Degrees; kept for rigs, the solver always holds the limits.
    };

    Projection projection;
    bool enablePreprocessing = true;  ///< Kept for rigs; the solver has no such stage.

    void Describe(Fields& fields) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SimulatedJoint;

    /// The joint in the world as each side carries it, with its x along the limb. At rest the two are equal.
    Pose OwnFrame() const;
    Pose ConnectedFrame() const;

    Ref<Rigidbody> _connectedBody;  ///< When empty, the nearest body above; failing that, the world.
    Vec3 _anchor{0};
    Vec3 _axis = Axis::Up;   ///< Along the limb.
    float _twistLimit = 20;  ///< Degrees to each side.
    float _swingLimit = 45;  ///< Degrees to each side.

    Pose _frameOnConnected;
};

}  // namespace Engine
