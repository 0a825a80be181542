#include "character/cameras/camera_3d.h"

#include <algorithm>
#include <array>

#include "character/player/player.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/render/shapes/sight_lines.h"
#include "engine/render/shapes/solid_shapes.h"

namespace Cragspire {
namespace {

struct GameplayCameraSwitches {
    bool isEnabled = false;
    float speed = 0;
};

constexpr float TeleportPitch = 20;     // Degrees down from the pose that the player was given.
constexpr float FirstPersonPitch = 80;  // Degrees either way.
/// Look input is already this frame's movement, so scaling it by the real frame time would make the mouse slower
/// the faster the machine is.
constexpr float LookStep = 1 / 60.0F;
constexpr float ZoomPerNotch = 0.12F;  // Share of the distance.
constexpr float MaxVerticalLag = 3;    // Metres by which the pivot may stay below a body that rises.
/// Metres by which it may stay above a body that falls: with more, a long fall drops to the screen's bottom edge,
/// under the banner there.
constexpr float MaxFallLag = 0.6F;
constexpr float MaxLevelLag = 1.5F;
constexpr float ReturnTime = 0.25F;  // Seconds in which it backs out again once a wall is gone.
constexpr float UpFollowRate = 6;    // Per second.
/// Metres; thinner than a body, so that a probe from its centre never starts in a wall.
constexpr float ThinProbe = 0.1F;
/// Metres from the pivot. Any nearer is in the player's own head.
constexpr float Nearest = 1.2F;
/// Metres from the pivot of a view that shows the player well; behind anything nearer the camera swings round.
constexpr float LeastView = 3;
constexpr float FaceReach = 0.6F;  // Metres from the middle of the head to in front of its face and its hair.
constexpr float BodyReach = 0.7F;  // Metres from the body's middle to its head and its feet.
/// Metres that a moving part may come while the solids near the camera are gathered, which takes half a second.
constexpr float Moving = 4;
/// Metres by which the box of solids that the next frames may meet is grown, so that it is found again only every few
/// metres that the camera travels.
constexpr float CandidateMargin = 1.5F;

/// Whether an object is a character's body or a part of one. Bodies are tagged so, which is far cheaper to find than
/// their component.
bool IsOfACharacter(const SceneObject& object) {
    for (const SceneObject* part = &object; part; part = part->Parent()) {
        if (part->HasTag("Player")) return true;
    }
    return false;
}

}  // namespace

bool Camera3D::CameraEnabled() {
    return Shared<GameplayCameraSwitches>().isEnabled;
}

void Camera3D::SetCameraEnabled(bool isEnabled) {
    Log::Info("Camera enable: {}", isEnabled ? "True" : "False");
    Shared<GameplayCameraSwitches>().isEnabled = isEnabled;
}

float Camera3D::CameraSpeed() {
    return Shared<GameplayCameraSwitches>().speed;
}

void Camera3D::SetCameraSpeed(float speed) {
    Shared<GameplayCameraSwitches>().speed = speed;
}

void Camera3D::Describe(Fields& fields) {
    fields("target", target);
    fields("_followed", _followed);
    fields("cameraMode", cameraMode);
    fields("IgnoreRotation", IgnoreRotation);
    fields("yawSpeed", yawSpeed);
    fields("pitchSpeed", pitchSpeed);
    fields("_distance", _distance);
    fields("_zoomLimits", _zoomLimits);
    fields.Check("_zoomLimits", _zoomLimits.x <= _zoomLimits.y, "must be the least, then the most");
    fields("_height", _height);
    fields("_eyeHeight", _eyeHeight);
    fields("_pitchLimits", _pitchLimits);
    fields.Check("_pitchLimits", _pitchLimits.x <= _pitchLimits.y, "must be the least, then the most");
    fields("_followTime", _followTime);
    fields("_verticalFollowTime", _verticalFollowTime);
    fields("_jumpLag", _jumpLag);
    fields("_radius", _radius);
    fields("_walls", _walls);
    fields.Operation("SetCameraEnabled", [](bool isEnabled) { SetCameraEnabled(isEnabled); });
    fields.Operation("SetCameraSpeed", [](float speed) { SetCameraSpeed(speed); });
}

void Camera3D::OnEnable() {
    _inputHandler = Object().Find<CameraInputHandler>();
    _isFollowing = false;
    Acquire();
}

void Camera3D::Acquire() {
    if (!target) {
        const std::vector<Player*> players = World::Current().FindAll<Player>(Include::Inactive);
        const auto human = std::ranges::find(players, false, &Player::IsBot);
        if (human == players.end()) return;
        target = *human;
    }
    _isFollowing = true;
    target->OnTeleport.Subscribe(WhileEnabled(), [this](Vec3, Quat rotation) { SnapBehind(rotation); });
    // The player may have been placed while this camera was off.
    SnapBehind(target->Object().Rotation());
}

void Camera3D::SnapBehind(Quat rotation) {
    _dodge.Reset();
    const Vec3 angles = EulerAngles(rotation);
    _heading = FromTo(Axis::Up, IgnoreRotation ? Axis::Up : target->Object().Up()) * AngleAxis(angles.y, Axis::Up);
    _pitch = DeltaAngle(0, angles.x) + TeleportPitch;
    _pivot = WantedPivot();
    _takeOff = target->position();
    _levelVelocity = Vec3(0);
    _verticalVelocity = _distanceVelocity = 0;
    _shownDistance = _distance;
    Place(0);
}

void Camera3D::LateUpdate() {
    if (!CameraEnabled()) return;
    if (!_isFollowing) Acquire();
    if (!target) return;
    AdoptOutsideTurn();
    if (!DisableInput && Time().Scale() > 0) HandleInput();
    const Vec2 limits = IsFirstPerson() ? Vec2(-FirstPersonPitch, FirstPersonPitch) : _pitchLimits;
    _pitch = std::clamp(_pitch, limits.x, limits.y);

    const float deltaTime = Time().Delta();
    FollowUp(deltaTime);
    FollowTarget(deltaTime);
    Place(deltaTime);
}

// A scripted move turns the camera's object, and the orbit goes on from there.
void Camera3D::AdoptOutsideTurn() {
    if (Angle(Object().Rotation(), _placedRotation) < 0.01F) return;
    const Vec3 up = _heading * Axis::Up;
    _heading = LookRotation(Cross(Object().Right(), up), up);
}

void Camera3D::HandleInput() {
    Vec2 look(0);
    float zoom = Shared<InputState>().Wheel();
    if (_inputHandler) {
        look = _inputHandler->GetVector2("Camera");
        zoom += _inputHandler->GetFloat("Camera Zoom");
    } else if (target->inputs) {
        const Vec3 direction = target->inputs->GetLookDirection();
        look = {direction.x, direction.z};
    }

    look *= CameraSpeed() * LookStep;
    _heading = glm::normalize(_heading * AngleAxis(look.x * yawSpeed, Axis::Up));
    _pitch -= look.y * pitchSpeed;
    if (zoom != 0 && !IsFirstPerson())
        _distance = std::clamp(_distance * std::exp(-zoom * ZoomPerNotch), _zoomLimits.x, _zoomLimits.y);
}

void Camera3D::FollowUp(float deltaTime) {
    const Quat tilt = FromTo(_heading * Axis::Up, IgnoreRotation ? Axis::Up : target->Object().Up());
    _heading = glm::normalize(Slerp(Quat(), tilt, 1 - std::exp(-UpFollowRate * deltaTime)) * _heading);
}

Vec3 Camera3D::BodyShift() const {
    return _followed ? _followed->Position() - target->Object().Position() : Vec3(0);
}

Vec3 Camera3D::WantedPivot() const {
    const Vec3 center = (target->controller ? target->unsizedPosition() : target->Object().Position()) + BodyShift();
    return center + _heading * Axis::Up * (IsFirstPerson() ? _eyeHeight : _height);
}

// Following only part of a jump keeps the place of landing in the picture.
float Camera3D::JumpLag(Vec3 up) const {
    constexpr float TypicalJump = 3;  // Metres.
    return _jumpLag * (1 - std::exp(-std::max(Dot(target->position() - _takeOff, up), 0.0F) / TypicalJump));
}

void Camera3D::FollowTarget(float deltaTime) {
    if (target->isGrounded() || target->IsClimbing() || target->onWater() || target->IsNoclip)
        _takeOff = target->position();
    const Vec3 wanted = WantedPivot();
    if (IsFirstPerson()) _pivot = wanted;
    if (IsFirstPerson() || deltaTime <= 0) return;

    const Vec3 up = _heading * Axis::Up;
    const float below =
        SmoothDamp(Dot(_pivot - wanted, up), -JumpLag(up), _verticalVelocity, _verticalFollowTime, deltaTime);
    const Vec3 behind =
        SmoothDamp(ProjectOnPlane(_pivot - wanted, up), Vec3(0), _levelVelocity, _followTime, deltaTime);
    _pivot = wanted + up * std::clamp(below, -MaxVerticalLag, MaxFallLag) + ClampLength(behind, MaxLevelLag);
}

float Camera3D::FreeDistance(Vec3 from, Vec3 direction, float distance, float radius) const {
    constexpr float Gap = 0.01F;  // So that a cast from the result does not start in the wall.
    const auto hit = Shared<Physics>().SphereCast(from, radius, direction, distance + Gap,
                                                  {.layers = _walls, .ignored = &target->Object()});
    return hit ? std::max(hit->distance - Gap, 0.0F) : distance;
}

// Much scenery is only drawn, with no collider, such as the undersides of islands, the towers and the presses: the
// casts do not keep the camera out of it. What lies within reach is gathered a slice of the shapes a frame, so that no
// frame looks at them all and none allocates; only a pivot that moves faster than that, as in a flight, has them
// gathered at once. Thin things are marked: the camera passes through a pole or a flag rather than jump in front of
// the player for a moment, and keeps only those that come near the lens out of its sight of the player.
void Camera3D::GatherNearSolids(Vec3 pivot) {
    constexpr float Drift = 6;     // Metres that the pivot may move from where they were gathered.
    constexpr size_t Slices = 30;  // Frames that a gathering takes.
    const ShapeIndex* index = World::Current().FindShared<ShapeIndex>();
    if (!index) return;
    const std::span<Shape* const> shapes = index->Shapes();
    const bool isLost = Distance(pivot, _nearFor) > Drift;
    if (isLost || _gatheredUpTo == 0) {
        _gatheringFor = pivot;
        _gathering.Clear();
        _gatheredUpTo = 0;
    }
    const float reach = _zoomLimits.y + _radius + Drift + Moving;
    const size_t end = isLost ? shapes.size() : std::min(shapes.size(), _gatheredUpTo + shapes.size() / Slices + 1);
    const Bounds around = Bounds{_gatheringFor, _gatheringFor}.Grown(reach);
    for (; _gatheredUpTo < end; ++_gatheredUpTo) {
        // Most shapes are out of reach, which the index's kept bounds tell without a look at the shape.
        if (index->BoundsOf(_gatheredUpTo).Intersects(around))
            Gather(*index, *shapes[_gatheredUpTo], _gatheringFor, reach, _gathering);
    }
    // A shape that appears, such as a burst of flame, may stand in front of the player at once.
    index->ForEachAddedSince(_additionsSeen, [&](const Shape& shape) {
        if (GatherNew(*index, shape, _nearFor, reach, _nearSolids)) _candidatesFor.reset();
        GatherNew(*index, shape, _gatheringFor, reach, _gathering);
    });
    _additionsSeen = index->Additions();
    if (_gatheredUpTo < shapes.size()) return;
    std::swap(_nearSolids, _gathering);
    _candidatesFor.reset();
    _nearFor = _gatheringFor;
    _gatheredUpTo = 0;
}

void Camera3D::NearSolids::Clear() {
    gathered.clear();
    solids.clear();
}

void Camera3D::NearSolids::Add(const ShapeIndex& index, const Shape& shape, const Bounds& bounds) {
    gathered.push_back(bounds);
    solids.push_back({.tenancy = index.TenancyOf(shape), .shape = &shape});
}

bool Camera3D::Gather(const ShapeIndex& index, const Shape& shape, Vec3 around, float reach, NearSolids& solids) {
    // Characters come and go behind the player, and a camera that jumped in front of each would be restless.
    const Bounds bounds = shape.WorldBounds();
    if (!bounds.Intersects(Bounds{around, around}.Grown(reach)) || !IsSolid(shape) || IsOfACharacter(shape.Object()))
        return false;
    solids.Add(index, shape, bounds);
    return true;
}

// One that was gathered while it was enabled before is kept, though disabled, and needs no second place.
bool Camera3D::GatherNew(const ShapeIndex& index, const Shape& shape, Vec3 around, float reach, NearSolids& solids) {
    return std::ranges::none_of(solids.solids, [&](const NearSolid& solid) { return solid.shape.Get() == &shape; }) &&
           Gather(index, shape, around, reach, solids);
}

// Without a branch for each solid, which would be guessed wrong for many of them.
void Camera3D::FindCandidates(const Bounds& around) {
    const std::vector<Bounds>& gathered = _nearSolids.gathered;
    _candidates.resize(gathered.size());
    size_t count = 0;
    for (size_t i = 0; i < gathered.size(); ++i) {
        _candidates[count] = static_cast<uint32_t>(i);
        count += gathered[i].Intersects(around) ? 1 : 0;
    }
    _candidates.resize(count);
    _candidatesFor = around;
}

// Of the gathered solids, those that anything the camera tests this frame may meet: the places that it may stand,
// as far back as it goes whichever way it swings, and the lines from there to the body.
void Camera3D::PlaceSolids() {
    _behind.clear();
    _acrossSight.clear();
    _acrossHere.clear();
    _solids.clear();
    // The first person's eye is kept out of walls by the casts alone.
    const ShapeIndex* index = World::Current().FindShared<ShapeIndex>();
    if (IsFirstPerson() || !index) return;
    const Vec3 center = target->position() + BodyShift();
    const float reach = std::max({_distance, _shownDistance, LeastView}) + std::max(_radius, SightClearance);
    const Bounds near =
        Bounds{_clearPivot, _clearPivot}.Grown(reach).Merged(Bounds{center, center}.Grown(BodyReach + SightClearance));
    const Bounds roughly = near.Grown(Moving);
    if (!_candidatesFor || !_candidatesFor->Contains(roughly)) FindCandidates(roughly.Grown(CandidateMargin));
    for (const uint32_t i : _candidates) {
        if (!_nearSolids.gathered[i].Intersects(roughly)) continue;
        NearSolid& solid = _nearSolids.solids[i];
        if (!index->Holds(solid.tenancy) && !IsStillEnabled(*index, solid)) continue;
        if (const uint32_t changes = index->ChangesAt(solid.tenancy.slot); solid.placedAt != changes) {
            const PlacedSolid placed = solid.shape->Placed();
            solid.solid = {placed.WorldBounds(), IsThin(placed), placed};
            solid.placedAt = changes;
        }
        if (solid.solid.bounds.Intersects(near)) _solids.push_back(&solid.solid);
    }
}

// A shape whose slot in the index went to another was disabled, or moved to another slot when one before it went.
bool Camera3D::IsStillEnabled(const ShapeIndex& index, NearSolid& solid) {
    if (!solid.shape || !solid.shape->IsActiveAndEnabled()) return false;
    solid.tenancy = index.TenancyOf(*solid.shape);
    return true;
}

bool Camera3D::Touches(const Solid& solid, Vec3 point) const {
    return solid.bounds.Intersects(Bounds{point, point}.Grown(_radius)) && Reaches(solid.placed, point, _radius);
}

bool Camera3D::IsBlocked(Vec3 point) const {
    return std::ranges::any_of(_behind, [&](const Solid* solid) { return Touches(*solid, point); });
}

// Those of the solids that may lie between `from` and `to`.
void Camera3D::SolidsAlong(Vec3 from, Vec3 to) {
    const Bounds sight = Bounds{from, from}.Merged({to, to}).Grown(_radius);
    _behind.clear();
    for (const Solid* solid : _solids) {
        if (!solid->isThin && solid->bounds.Intersects(sight)) _behind.push_back(solid);
    }
}

// Halving the step keeps the result from moving in jumps as the player walks past.
float Camera3D::LastClear(Vec3 from, Vec3 direction, float clear, float blocked) const {
    for (int i = 0; i < 5; ++i) {
        const float middle = (clear + blocked) / 2;
        if (IsBlocked(from + direction * middle)) {
            blocked = middle;
        } else {
            clear = middle;
        }
    }
    return clear;
}

// The eye is kept out of what is drawn, but no nearer than a head's length and more, which would only put it in the
// player's own head. What merely stands between the eye and the player is left to the line of sight.
float Camera3D::DrawnFreeDistance(Vec3 pivot, Vec3 back, float distance) {
    constexpr float Step = 0.25F;  // Metres.
    SolidsAlong(pivot + back * std::min(Nearest, distance), pivot + back * distance);
    if (distance <= Nearest || _behind.empty()) return distance;
    if (!target->Object().IsActiveInHierarchy()) return DrawnFreeSight(pivot, back, distance);
    if (!IsBlocked(pivot + back * distance)) return distance;
    for (float along = distance - Step; along > Nearest - Step; along -= Step) {
        const float at = std::max(along, Nearest);
        if (!IsBlocked(pivot + back * at)) return LastClear(pivot, back, at, std::min(at + Step, distance));
    }
    // It is deep in something that reaches the player, and coming nearer would not get it out.
    return distance;
}

// A hidden body that a scripted move carries shows nothing to hide, and the view is of the way ahead, so whatever
// stands between brings the camera in.
float Camera3D::DrawnFreeSight(Vec3 pivot, Vec3 back, float distance) {
    constexpr float Step = 0.25F;  // Metres.
    // Coming in closer would not get out of what is at the pivot already, such as the body's hiding place.
    std::erase_if(_behind, [&](const Solid* solid) { return Touches(*solid, pivot); });
    for (float along = Step; along < distance + Step; along += Step) {
        const float at = std::min(along, distance);
        if (IsBlocked(pivot + back * at)) return LastClear(pivot, back, along - Step, at);
    }
    return distance;
}

// The pivot trails the body and lies above it, so it can be beyond a ceiling or a floor. And the body is thinner than
// the camera, whose cast would miss a wall that the body leans on.
Vec3 Camera3D::PivotClearOfWalls() const {
    const Vec3 center = target->position() + BodyShift();
    const Vec3 direction = Normalized(_pivot - center);
    Vec3 pivot = IsZero(direction)
                     ? center
                     : center + direction * FreeDistance(center, direction, Distance(_pivot, center), ThinProbe);

    std::array<Collider*, 8> buffer{};
    const float clearance = _radius * 1.05F;
    for (const Collider* wall :
         Shared<Physics>().OverlapSphere(pivot, clearance, buffer, {.layers = _walls, .ignored = &target->Object()})) {
        const Vec3 away = pivot - wall->ClosestPoint(pivot);
        if (IsZero(away) || Length(away) >= clearance) continue;
        pivot += Normalized(away) * FreeDistance(pivot, Normalized(away), clearance - Length(away), ThinProbe);
    }
    return pivot;
}

Quat Camera3D::ViewRotation(Vec2 swing) const {
    return _heading * AngleAxis(swing.x, Axis::Up) * AngleAxis(_pitch + swing.y, Axis::Right);
}

Vec3 Camera3D::Back(Vec2 swing) const {
    return ViewRotation(swing) * Axis::Back;
}

// A frame asks again for the way that it asked last, straight back, when it does not swing.
Camera3D::Room Camera3D::RoomAlong(Vec3 back) {
    if (back == _lastBack) return _lastRoom;
    const Vec3 pivot = _clearPivot;
    // The thin probe is for gaps too narrow for the wide one to start in.
    float free =
        IsFirstPerson() ? 0 : FreeDistance(pivot, back, FreeDistance(pivot, back, _distance, _radius), ThinProbe);
    free = DrawnFreeDistance(pivot, back, free);
    const bool looks = !IsFirstPerson() && target->Object().IsActiveInHierarchy();
    if (looks) SolidsInSightAlong(pivot + back * std::min(Nearest, free), pivot + back * free);
    _lastBack = back;
    _lastRoom = {free, looks ? SeenDistance(pivot, back, free, std::min(Nearest, free)) : free};
    return _lastRoom;
}

// Those of the gathered solids that may stand between the body and anywhere the camera may stand this frame, bar
// those that the body is in, such as a bush that it hides in. The bounds from the gathering rule out most at once.
// Two of its sides are under the body's width; a ring's tube is its height, and a flight of rungs is its bars.
bool Camera3D::IsNarrow(const PlacedSolid& solid) {
    constexpr float BodyWidth = 0.9F;  // Metres.
    const Vec3 size = solid.halfSize * 2.0F;
    if (solid.primitive == Engine::Primitive::Torus || solid.primitive == Engine::Primitive::Rungs) return true;
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[1] < BodyWidth;
}

void Camera3D::SolidsInSight() {
    const Vec3 center = target->position() + BodyShift();
    const Bounds sight = Bounds{_clearPivot, _clearPivot}
                             .Grown(std::max(_distance, LeastView))
                             .Merged(Bounds{center, center}.Grown(BodyReach))
                             .Grown(SightClearance);
    for (const Solid* solid : _solids) {
        const Bounds bounds = solid->bounds.Grown(SightClearance);
        if (bounds.Intersects(sight) && !(bounds.Contains(center) && Reaches(solid->placed, center, 0)))
            _acrossSight.push_back({solid, solid->isThin && IsNarrow(solid->placed), bounds});
    }
}

// Those that may stand between the body and the places from `from` to `to`.
void Camera3D::SolidsInSightAlong(Vec3 from, Vec3 to) {
    const Vec3 center = target->position() + BodyShift();
    const Bounds sight = Bounds{from, from}.Merged({to, to}).Merged(Bounds{center, center}.Grown(BodyReach));
    _acrossHere.clear();
    for (const Across& solid : _acrossSight) {
        if (solid.bounds.Intersects(sight)) _acrossHere.push_back(&solid);
    }
}

// The player counts as in sight while lines from the eye reach most of its body, and the eye is not itself in
// something drawn.
bool Camera3D::Sees(Vec3 eye) {
    return !IsBlocked(eye) && SeesBody(eye, target->position() + BodyShift(), _heading * Axis::Up, BodyReach);
}

bool Camera3D::IsClear(Vec3 eye, Vec3 point) {
    constexpr float NearLens = 7;  // Metres within which a thin thing fills much of the view.
    return std::ranges::none_of(_acrossHere, [&](const Across* across) {
        const Across& solid = *across;
        return Crosses(solid.bounds, eye, point) &&
               (!solid.isNarrow || Distance(solid.bounds.ClosestPoint(eye), eye) < NearLens) &&
               Hides(solid.solid->placed, eye, point, SightClearance);
    });
}

void Camera3D::Place(float deltaTime) {
    GatherNearSolids(_pivot);
    _clearPivot = PivotClearOfWalls();
    _lastBack = Vec3(0);
    PlaceSolids();
    if (!IsFirstPerson() && target->Object().IsActiveInHierarchy()) SolidsInSight();
    const bool dodges = !IsFirstPerson() && target->Object().IsActiveInHierarchy();
    if (!dodges) _dodge.Reset();
    _dodge.pitchRoom = {_pitchLimits.y - _pitch, _pitch - _pitchLimits.x};
    const Vec2 swing =
        dodges ? _dodge.Swing(*this, std::min(_distance, LeastView), _distance, Nearest, deltaTime) : Vec2(0);
    _placedRotation = ViewRotation(swing);
    const Vec3 back = _placedRotation * Axis::Back;
    // The distance is kept through first person, so that the view does not come back out of the head.
    if (!IsFirstPerson()) {
        const Room room = RoomAlong(back);
        ShowDistance(room, back, deltaTime);
        KeepOutOfThin(back, room.seen > 0 ? room.seen : room.free);
    }
    // In first person the eye is in the head: it looks out from in front of the face, not through the hair.
    const Vec3 eye = IsFirstPerson() ? _clearPivot - back * FreeDistance(_clearPivot, -back, FaceReach, ThinProbe)
                                     : _clearPivot + back * _shownDistance;
    Object().SetPositionAndRotation(eye, _placedRotation);
}

// Walls, and what would hide the player, push it in at once; it backs out and zooms gently.
void Camera3D::ShowDistance(Room room, Vec3 back, float deltaTime) {
    const float wanted = room.seen > 0 ? room.seen : room.free;
    if (wanted < _shownDistance) {
        _shownDistance = wanted;
        _distanceVelocity = 0;
    } else if (deltaTime > 0) {
        _shownDistance = std::min(SmoothDamp(_shownDistance, wanted, _distanceVelocity, ReturnTime, deltaTime), wanted);
        // Backing out through something drawn would show its inside for a few frames: it goes straight past it.
        if (_shownDistance < wanted && IsBlocked(_clearPivot + back * _shownDistance)) {
            _shownDistance = wanted;
            _distanceVelocity = 0;
        }
    }
}

// The eye passes a pole or a globe by rather than jump in front of the player, but it is never left inside one: backing
// out, it goes straight past; where it is to stay, it stops short.
void Camera3D::KeepOutOfThin(Vec3 back, float wanted) {
    constexpr float Step = 0.25F;  // Metres.
    const float nearest = std::min(Nearest, _shownDistance);
    const Vec3 from = _clearPivot + back * nearest, to = _clearPivot + back * std::max(_shownDistance, wanted);
    const Bounds sight = Bounds{from, from}.Merged({to, to}).Grown(_radius);
    const auto gather = [&](bool thin) {
        for (const Solid* solid : _solids) {
            if (solid->isThin == thin && solid->bounds.Intersects(sight)) _behind.push_back(solid);
        }
    };
    _behind.clear();
    gather(true);
    if (_behind.empty() || !IsBlocked(_clearPivot + back * _shownDistance)) return;
    _distanceVelocity = 0;
    if (_shownDistance < wanted && !IsBlocked(_clearPivot + back * wanted)) {
        _shownDistance = wanted;
        return;
    }
    // Nor does it stop short in something else that stands between.
    gather(false);
    for (float along = _shownDistance - Step; along > nearest - Step; along -= Step) {
        const float at = std::max(along, nearest);
        if (IsBlocked(_clearPivot + back * at)) continue;
        _shownDistance = LastClear(_clearPivot, back, at, std::min(at + Step, _shownDistance));
        return;
    }
}

}  // namespace Cragspire
