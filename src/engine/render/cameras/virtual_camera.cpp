#include "engine/render/cameras/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/active_list.h"
#include "engine/render/shapes/shape.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Metres from the pivot, which is over the shoulders of what it follows; any nearer and its head fills the view.
constexpr float Nearest = 2;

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
    _surroundings.SetSkipped([this](const Shape& shape) { return lookAt && shape.Object().IsBelow(*lookAt); });
}

void VirtualCamera::OnDisable() {
    Shared<ActiveList<VirtualCamera>>().Remove(*this);
}

void VirtualCamera::Track(float deltaTime) {
    if (follow) {
        constexpr float ReturnRate = 4;  // Per second. It comes in as its surroundings say, but eases back out.
        _pivot = follow->Position() + follow->Rotation() * shoulderOffset;
        const bool dodges = avoidsWalls && distance > 0 && lookAt;
        _lastBack = Vec3(0);
        ReadySurroundings(deltaTime);
        if (!dodges || deltaTime <= 0) _dodge.Reset();
        const Vec2 swing =
            dodges ? _dodge.Swing(*this, std::min(distance, LensSurroundings::LeastView), distance, Nearest, deltaTime)
                   : Vec2(0);
        const Vec3 back = Back(swing);
        const Room room = RoomAlong(back);
        const float wanted = room.seen > 0 ? room.seen : room.free;
        const std::optional<float> in =
            dodges ? _surroundings.ComingIn(back, room, std::max(distance - _pulledIn, 0.0F), deltaTime) : std::nullopt;
        _pulledIn = _dodge.HasCut() ? distance - wanted
                    : in            ? distance - *in
                                    : std::max(_pulledIn * std::exp(-ReturnRate * deltaTime), distance - wanted);
        if (dodges) _pulledIn = distance - KeptOutOfDrawn(back, std::max(distance - _pulledIn, 0.0F), wanted);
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

// Backing out through something drawn would show its inside for a few frames: it goes straight past it. Nor is it left
// inside a pole or a lamp that it passes.
float VirtualCamera::KeptOutOfDrawn(Vec3 back, float shown, float wanted) {
    if (shown < wanted && _surroundings.IsBlocked(_pivot + back * shown, LensSurroundings::Kind::Thick)) shown = wanted;
    return _surroundings.OutOfThin(back, shown, wanted, Nearest).value_or(shown);
}

// Only a camera that keeps what it looks at in sight asks about what is drawn round it.
void VirtualCamera::ReadySurroundings(float deltaTime) {
    _keptOut = avoidsWalls ? LensSurroundings::KeepOut(fieldOfView, radius) : radius;
    if (!avoidsWalls || distance <= 0 || !lookAt) {
        _surroundings.Forget();
        return;
    }
    // What it leaves out was chosen by what it looked at.
    if (_surroundedFor != lookAt.Get()) {
        _surroundings.Clear();
        _surroundedFor = lookAt.Get();
    }
    const Vec3 target = lookAt->Position() + lookOffset;
    _surroundings.Ready({.around = _pivot,
                         .farthest = distance,
                         .pivot = _pivot,
                         .reach = std::max(distance, LensSurroundings::LeastView),
                         .radius = _keptOut,
                         .body = LensSurroundings::Body{target, lookAt->Up(), sightReach, lookAt.Get()},
                         .step = deltaTime,
                         .fieldOfView = fieldOfView,
                         .aim = aims ? std::optional(target) : std::nullopt});
}

// The swing turns about the followed object's up, and pitches about its right.
Vec3 VirtualCamera::Back(Vec2 swing) const {
    return AngleAxis(swing.x, follow->Up()) * AngleAxis(swing.y, follow->Right()) * -follow->Forward();
}

// A frame asks again for the way that it asked last, straight back, when it does not swing.
ViewSurroundings::Room VirtualCamera::RoomAlong(Vec3 back) {
    if (back == _lastBack) return _lastRoom;
    const float free = FreeDistance(_pivot, back);
    _lastBack = back;
    _lastRoom = !avoidsWalls || !lookAt ? Room{free, free} : _surroundings.RoomAlong(back, free, Nearest);
    return _lastRoom;
}

const SceneObject* VirtualCamera::Followed() const {
    return lookAt.Get();
}

float VirtualCamera::FreeDistance(Vec3 pivot, Vec3 direction) const {
    if (!avoidsWalls || distance <= 0) return distance;
    const auto hit =
        Shared<Physics>().SphereCast(pivot, _keptOut, direction, distance, {.layers = walls, .ignored = Followed()});
    return hit ? hit->distance : distance;
}

}  // namespace Engine
