#pragma once

#include <vector>

#include "engine/render/cameras/lens_surroundings.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// A point of view that bids for the main camera: the enabled one of highest priority has it, the newest of equals.
/// It moves its own object to follow and to look, so its targets must not be below that object. One that follows
/// and avoids walls keeps `lookAt` in sight, swinging round what blocks its way back.
class VirtualCamera : public Component, private ViewSurroundings {
public:
    int priority = 10;
    float fieldOfView = 60;   ///< Degrees, from the bottom of the picture to its top.
    float blendTime = 0.7F;   ///< Seconds that the main camera takes to come here; 0 cuts.
    Ref<SceneObject> follow;  ///< The camera stays behind it and turns with it.
    float distance = 6;       ///< Metres behind; 0 is first person.
    Vec3 shoulderOffset{0};   ///< In the followed object's axes.
    Ref<SceneObject> lookAt;
    Vec3 lookOffset{0};
    bool aims = true;  ///< Whether `lookAt` turns the camera.
    float aimLag = 0;  ///< Seconds in which it makes two thirds of a turn to `lookAt`; 0 is at once.
    bool avoidsWalls = true;
    LayerMask walls{1};
    /// Metres kept from walls at least; more where the near plane's corners reach farther, as on a wide screen.
    float radius = 0.35F;
    /// Metres above and below `lookAt` that a following camera also keeps in sight, as the head and feet of a body.
    float sightReach = 0;

    /// Null when none is enabled.
    static VirtualCamera* Live();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves the object after its targets. The main camera calls it after the late updates.
    void Track(float deltaTime);

private:
    Vec3 Back(Vec2 swing) const override;
    Room RoomAlong(Vec3 back) override;
    void ReadySurroundings(float deltaTime);
    float KeptOutOfDrawn(Vec3 back, float shown, float wanted);
    float FreeDistance(Vec3 pivot, Vec3 direction) const;
    const SceneObject* Followed() const;

    float _pulledIn = 0;  ///< Metres by which a wall has shortened the distance.
    Vec3 _pivot{0};       ///< This frame's.
    float _keptOut = 0;   ///< This frame's metres from walls.
    Vec3 _lastBack{0};    ///< The way that this frame asked about last, and what it found there.
    Room _lastRoom;
    LensSurroundings _surroundings;
    const SceneObject* _surroundedFor = nullptr;  ///< The `lookAt` that the surroundings leave out.
    ViewDodge _dodge;
};

}  // namespace Engine
