#include "engine/render/cameras/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/active_list.h"
#include "engine/scene/world.h"

namespace Engine {

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Shared<ActiveList<VirtualCamera>>().All()) {
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority);
    fields("fieldOfView", fieldOfView);
    fields("blendTime", blendTime);
    fields("follow", follow);
    fields("distance", distance);
    fields("shoulderOffset", shoulderOffset);
    fields("lookAt", lookAt);
    fields("lookOffset", lookOffset);
    fields("aims", aims);
    fields("aimLag", aimLag);
    fields("avoidsWalls", avoidsWalls);
    fields("walls", walls);
    fields("radius", radius);
    fields.Check("fieldOfView", fieldOfView > 0 && fieldOfView < 180, "must lie between 0 and 180");
    fields.Operation("SetPriority", [this](int value) { priority = value; });
}

void VirtualCamera::OnEnable() {
    Shared<ActiveList<VirtualCamera>>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Shared<ActiveList<VirtualCamera>>().Remove(*this);
}

void VirtualCamera::Track(float deltaTime) {
    if (follow) {
        constexpr float ReturnRate = 4;  // Per second. It dodges a wall at once, but eases back out.
        const Vec3 pivot = follow->Position() + follow->Rotation() * shoulderOffset;
        const Vec3 back = -follow->Forward();
        _pulledIn = std::max(_pulledIn * std::exp(-ReturnRate * deltaTime), distance - FreeDistance(pivot, back));
        Object().SetPositionAndRotation(pivot + back * std::max(distance - _pulledIn, 0.0F), follow->Rotation());
    }
    if (lookAt && aims) {
        const Vec3 target = lookAt->Position() + lookOffset;
        const Quat before = Object().Rotation();
        if (!IsZero(target - Object().Position())) Object().LookAt(target, follow ? follow->Up() : Axis::Up);
        if (aimLag > 0) Object().SetRotation(Slerp(Object().Rotation(), before, std::exp(-deltaTime / aimLag)));
    }
}

float VirtualCamera::FreeDistance(Vec3 pivot, Vec3 direction) const {
    if (!avoidsWalls || distance <= 0) return distance;
    const auto hit = Shared<Physics>().SphereCast(pivot, radius, direction, distance, {.layers = walls});
    return hit ? hit->distance : distance;
}

}  // namespace Engine
