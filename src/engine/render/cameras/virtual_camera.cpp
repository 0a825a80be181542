#include "engine/render/cameras/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/active_list.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/render/shapes/sight_lines.h"
#include "engine/render/shapes/solid_shapes.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float Nearest = 2;    // Metres from the pivot; any nearer and the head of what it follows fills the view.
constexpr float LeastView = 3;  // Metres from the pivot of a view that shows what it follows well.

}  // namespace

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
    fields("sightReach", sightReach);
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
        _pivot = follow->Position() + follow->Rotation() * shoulderOffset;
        const bool dodges = avoidsWalls && distance > 0 && lookAt;
        if (!dodges || deltaTime <= 0) _dodge.Reset();
        const Vec2 swing =
            dodges ? _dodge.Swing(*this, std::min(distance, LeastView), distance, Nearest, deltaTime) : Vec2(0);
        const Vec3 back = Back(swing);
        const Room room = RoomAlong(back);
        const float wanted = room.seen > 0 ? room.seen : room.free;
        _pulledIn = std::max(_pulledIn * std::exp(-ReturnRate * deltaTime), distance - wanted);
        Object().SetPositionAndRotation(_pivot + back * std::max(distance - _pulledIn, 0.0F),
                                        LookRotation(-back, follow->Up()));
    }
    if (lookAt && aims) {
        const Vec3 target = lookAt->Position() + lookOffset;
        const Quat before = Object().Rotation();
        if (!IsZero(target - Object().Position())) Object().LookAt(target, follow ? follow->Up() : Axis::Up);
        if (aimLag > 0) Object().SetRotation(Slerp(Object().Rotation(), before, std::exp(-deltaTime / aimLag)));
    }
}

// The swing turns about the followed object's up, and pitches about its right.
Vec3 VirtualCamera::Back(Vec2 swing) const {
    return AngleAxis(swing.x, follow->Up()) * AngleAxis(swing.y, follow->Right()) * -follow->Forward();
}

ViewSurroundings::Room VirtualCamera::RoomAlong(Vec3 back) {
    const float free = FreeDistance(_pivot, back);
    if (!avoidsWalls || !lookAt) return {free, free};
    SolidsInSight(_pivot + back * free);
    return {free, SeenDistance(_pivot, back, free, std::min(Nearest, free))};
}

// Those drawn solids, bar thin ones and the followed body's own, that may stand between it and anywhere up to `far`.
void VirtualCamera::SolidsInSight(Vec3 far) {
    const Vec3 target = lookAt->Position() + lookOffset;
    const Bounds sight = Bounds{far, far}
                             .Merged({_pivot, _pivot})
                             .Merged(Bounds{target, target}.Grown(sightReach))
                             .Grown(SightClearance);
    _acrossSight.clear();
    const ShapeIndex* index = World::Current().FindShared<ShapeIndex>();
    if (!index) return;
    for (const Shape* shape : index->Shapes()) {
        if (shape->WorldBounds().Intersects(sight) && shape->IsActiveAndEnabled() && IsSolid(*shape) &&
            !IsThin(*shape) && !shape->Object().IsBelow(*lookAt))
            _acrossSight.push_back(shape);
    }
}

bool VirtualCamera::Sees(Vec3 eye) {
    return SeesBody(eye, lookAt->Position() + lookOffset, lookAt->Up(), sightReach);
}

bool VirtualCamera::IsClear(Vec3 eye, Vec3 point) {
    const Vec3 line = point - eye;
    if (IsZero(line)) return true;
    return !Shared<Physics>().Raycast(eye, Normalized(line), Length(line), {.layers = walls, .ignored = Followed()}) &&
           std::ranges::none_of(_acrossSight,
                                [&](const Shape* solid) { return Hides(*solid, eye, point, SightClearance); });
}

const SceneObject* VirtualCamera::Followed() const {
    return lookAt.Get();
}

float VirtualCamera::FreeDistance(Vec3 pivot, Vec3 direction) const {
    if (!avoidsWalls || distance <= 0) return distance;
    const auto hit =
        Shared<Physics>().SphereCast(pivot, radius, direction, distance, {.layers = walls, .ignored = Followed()});
    return hit ? hit->distance : distance;
}

}  // namespace Engine
