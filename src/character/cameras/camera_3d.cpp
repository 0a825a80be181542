#include "character/cameras/camera_3d.h"

#include <algorithm>
#include <array>

#include "character/player/player.h"
#include "engine/content/fields.h"
#include "engine/input/input_state.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/shapes/shape.h"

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
/// Metres from the pivot, which is just over the head. Any nearer is in the player's own head.
constexpr float Nearest = 1.2F;
constexpr float FaceReach = 0.6F;  // Metres from the middle of the head to in front of its face and its hair.
constexpr float BodyReach = 0.7F;  // Metres from the body's middle to its head and its feet.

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
    _lens = Object().Find<VirtualCamera>();
    // Characters come and go behind the player, and a camera that jumped in front of each would be restless.
    _surroundings.SetSkipped([this](const Shape& shape) { return _bodies.Holds(shape.Object()); });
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

// The pivot trails the body and lies above it, so it can be beyond a ceiling or a floor. And the body is thinner than
// the camera, whose cast would miss a wall that the body leans on.
Vec3 Camera3D::PivotClearOfWalls() const {
    const Vec3 center = target->position() + BodyShift();
    const Vec3 direction = Normalized(_pivot - center);
    Vec3 pivot = IsZero(direction)
                     ? center
                     : center + direction * FreeDistance(center, direction, Distance(_pivot, center), ThinProbe);

    std::array<Collider*, 8> buffer{};
    const float clearance = _keptOut * 1.05F;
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
    // The thin probe is for gaps too narrow for the wide one to start in.
    const float free = FreeDistance(_clearPivot, back, FreeDistance(_clearPivot, back, _distance, _keptOut), ThinProbe);
    _lastBack = back;
    _lastRoom = _surroundings.RoomAlong(back, free, Nearest);
    return _lastRoom;
}

// Much scenery is only drawn, with no collider, such as the undersides of islands, the towers and the presses: the
// casts do not keep the camera out of it, its surroundings do. The first person's eye is kept out of walls by the
// casts alone.
void Camera3D::ReadySurroundings(float deltaTime) {
    if (IsFirstPerson()) {
        _surroundings.Forget();
        return;
    }
    _bodies.Refresh(target->Object());
    std::optional<LensSurroundings::Body> body;
    if (target->Object().IsActiveInHierarchy())
        body =
            LensSurroundings::Body{target->position() + BodyShift(), _heading * Axis::Up, BodyReach, &target->Object()};
    _surroundings.Ready({.around = _pivot,
                         .farthest = _zoomLimits.y,
                         .pivot = _clearPivot,
                         .reach = std::max({_distance, _shownDistance, LensSurroundings::LeastView}),
                         .radius = _keptOut,
                         .body = body,
                         .step = deltaTime,
                         .fieldOfView = _lens ? _lens->fieldOfView : Lens{}.fieldOfView});
}

void Camera3D::Place(float deltaTime) {
    _keptOut = LensSurroundings::KeepOut(_lens ? _lens->fieldOfView : Lens{}.fieldOfView, _radius);
    _clearPivot = PivotClearOfWalls();
    _lastBack = Vec3(0);
    ReadySurroundings(deltaTime);
    const bool dodges = !IsFirstPerson() && target->Object().IsActiveInHierarchy();
    if (!dodges) _dodge.Reset();
    _dodge.pitchRoom = {_pitchLimits.y - _pitch, _pitch - _pitchLimits.x};
    const Vec2 swing =
        dodges ? _dodge.Swing(*this, std::min(_distance, LensSurroundings::LeastView), _distance, Nearest, deltaTime)
               : Vec2(0);
    _placedRotation = ViewRotation(swing);
    const Vec3 back = _placedRotation * Axis::Back;
    // The distance is kept through first person, so that the view does not come back out of the head.
    if (!IsFirstPerson()) {
        const Room room = RoomAlong(back);
        const float wanted = room.seen > 0 ? room.seen : room.free;
        if (_dodge.HasCut()) {
            _shownDistance = wanted;
            _distanceVelocity = 0;
        } else {
            ShowDistance(room, back, deltaTime);
        }
        if (const std::optional<float> out = _surroundings.OutOfThin(back, _shownDistance, wanted, Nearest)) {
            _shownDistance = *out;
            _distanceVelocity = 0;
        }
    }
    // In first person the eye is in the head: it looks out from in front of the face, not through the hair.
    const Vec3 eye = IsFirstPerson() ? _clearPivot - back * FreeDistance(_clearPivot, -back, FaceReach, ThinProbe)
                                     : _clearPivot + back * _shownDistance;
    Object().SetPositionAndRotation(eye, _placedRotation);
}

// Walls, and what would hide the player, push it in at once; it backs out and zooms gently. A moving part that passes
// between, as a press's stroke, brings it in only gently, for it may be gone before the camera got there; and the
// camera waits behind it rather than come in through it.
void Camera3D::ShowDistance(Room room, Vec3 back, float deltaTime) {
    const float wanted = room.seen > 0 ? room.seen : room.free;
    if (const std::optional<float> in = _surroundings.ComingIn(back, room, _shownDistance, deltaTime)) {
        _shownDistance = *in;
        _distanceVelocity = 0;
    } else if (deltaTime > 0) {
        _shownDistance = std::min(SmoothDamp(_shownDistance, wanted, _distanceVelocity, ReturnTime, deltaTime), wanted);
        // Backing out through something drawn would show its inside for a few frames: it goes straight past it.
        if (_shownDistance < wanted &&
            _surroundings.IsBlocked(_clearPivot + back * _shownDistance, LensSurroundings::Kind::Thick)) {
            _shownDistance = wanted;
            _distanceVelocity = 0;
        }
    }
}

}  // namespace Cragspire
