/*
 * CarMover advances a spline animation lap after lap, and asks CarCollision whether the player is
 * aboard to choose between physics steps and frames. CarCollision remembers the car's pose at its
 * last platform update and applies the change since then to the player. A restart clears the
 * riding flag and, through CarDeadZoneHandler, moves the car on along its lap. CarSignal times the
 * horn, and CarView seats a collectible figure on the car until it is taken.
 */
#include "special_levels/figures/car/car.h"

#include "core/extensions/collider_extensions.h"
#include "engine/animation/spline.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "levels/player/player_view.h"
#include "special_levels/figures/divudud.h"

namespace Cragspire::Levels::Car {

// The mover.

void CarMover::Describe(Fields& fields) {
    fields.Required("_animate", _animate);
}

void CarMover::OnCreate() {
    _carCollision = Object().Get<CarCollision>();
}

void CarMover::OnEnable() {
    Start(Drive(), WhileEnabled());
}

void CarMover::Move(float step) {
    float elapsed = _animate->ElapsedTime() + step;
    // One subtraction is enough only while the step is shorter than the lap. The remainder is
    // kept: in a lap of 10 seconds, 9.9 plus 0.3 gives 10.2, then 0.2.
    if (elapsed >= _animate->Duration()) elapsed -= _animate->Duration();
    _animate->SetElapsedTime(elapsed);
}

Task<> CarMover::Drive() {
    while (true) {
        // Asked again after each wait, so the pace changes on the next pass once the player gets
        // on or off.
        if (_carCollision->HasPlayer()) {
            Move(Clock::FixedStep);
            co_await NextFixedStep();
        } else {
            Move(Time().Delta());
            co_await NextFrame();
        }
    }
}

// The body.

void CarCollision::Describe(Fields& fields) {
    Platform::Describe(fields);
    fields.Required("_player", _player);
}

void CarCollision::Construct(IGameState& gameState) {
    _gameState = gameState;
}

void CarCollision::OnEnable() {
    Platform::OnEnable();
    // Taken afresh on enabling; with an old pose the first carry would throw the player by all the
    // car had moved in between.
    _lastPosition = Object().Position();
    _lastRotation = Object().Rotation();
    _gameState->OnRestarted.Subscribe(WhileEnabled(), [this] { _hasPlayer = false; });
}

void CarCollision::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) _hasPlayer = true;
}

void CarCollision::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) _hasPlayer = false;
}

void CarCollision::PlatformUpdate() {
    if (_hasPlayer && _player) Carry();
    // Stored even with nobody aboard, so the first carry covers one update's movement and not the
    // whole way since the last ride.
    _lastPosition = Object().Position();
    _lastRotation = Object().Rotation();
}

void CarCollision::Carry() {
    const Vec3 position = Object().Position();
    // The turn since the last update: from a yaw of 30 to 40 degrees it is 10. Normalizing keeps
    // rounding errors out of the rotation.
    const Quat turn = glm::normalize(Object().Rotation() * Inverse(_lastRotation));
    const Vec3 fromCar = _player->Position() - position;
    // The player's offset is turned about the car's new position, then the car's own movement is
    // added. Without a turn, a car going from x 4 to 5 takes a player at x 6 to 5 + 1 + 1 = 7.
    _player->SetPosition(position + turn * fromCar + (position - _lastPosition));
    // The mask keeps yaw alone, so a tilting car does not tip the player over.
    const Vec3 angles = EulerAngles(turn * _player->Rotation()) * _rotationMask;
    _player->SetLocalRotation(Euler(angles));
}

// The restart step.

void CarDeadZoneHandler::Describe(Fields& fields) {
    fields.Required("_step", _step);
    fields.Required("_carMover", _carMover);
}

void CarDeadZoneHandler::Construct(IGameState& gameState) {
    _gameState = gameState;
}

void CarDeadZoneHandler::OnEnable() {
    _gameState->OnRestarted.Subscribe(WhileEnabled(), [this] { _carMover->Move(_step); });
}

// The horn.

void CarSignal::Describe(Fields& fields) {
    fields.Required("_audioSource", _audioSource);
    fields.Required("_audioClip", _audioClip);
    fields("_delay", _delay);
}

void CarSignal::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other)) return;
    // The time grows only while the player is inside and is kept on leaving: with a delay of 2,
    // two stays of one second add up.
    if (_time < _delay) {
        _time += Time().Delta();
        return;
    }
    _audioSource->PlayOneShot(_audioClip);
    _time = 0;
}

// The looks.

void CarView::Describe(Fields& fields) {
    fields("_zudida", _zudida);
    fields("_zudidaPoint", _zudidaPoint);
    fields.Check("_zudidaPoint", !_zudida || _zudidaPoint, "is where the figure sits");
    fields("_scalingTransforms", _scalingTransforms);
    fields("_scaleRange", _scaleRange);
    fields("_scaleDuration", _scaleDuration);
    fields.Check("_scaleDuration", _scaleDuration > 0, "must be positive");
    fields("_scaleCurve", _scaleCurve);
    fields("_wheels", _wheels);
    fields("_wheelSpeed", _wheelSpeed);
}

Task<> CarView::Init() {
    if (!_zudida) co_return;
    if (!_zudida->HasTaken()) {
        _zudida->Object().SetParent(_zudidaPoint.Get(), Keep::LocalPose);
        _zudida->Object().SetLocalPosition(Vec3(0));
        _zudida->OnDivududGet.Subscribe(this, [this](int /*index*/) { ReleaseFigure(); });
    }
    co_await NextFrame();
}

void CarView::ReleaseFigure() {
    if (!_zudida) return;
    _zudida->Object().SetParent(nullptr);
    _zudida->OnDivududGet.Unsubscribe(this);
}

void CarView::OnDisable() {
    if (_zudida) _zudida->OnDivududGet.Unsubscribe(this);
}

void CarView::Update() {
    // The figures are restored after the cars start, so one found on an earlier visit gets off here.
    if (_zudida && _zudida->HasTaken() && _zudida->Object().Parent() == _zudidaPoint.Get()) ReleaseFigure();
    Pulse();
    SpinWheels();
}

void CarView::Pulse() {
    // A curve that overshoots is clamped, so z stays within the range: from 1 to 1.5, a shape of
    // 0.5 gives 1.25. Describe's check keeps the divisor above zero.
    const float shape = std::clamp(_scaleCurve.Evaluate(_scaleAnimationTime / _scaleDuration), 0.0F, 1.0F);
    const float z = _scaleRange.x + (_scaleRange.y - _scaleRange.x) * shape;
    for (const Ref<SceneObject>& part : _scalingTransforms) part->SetLocalScale({1, 1, z});
    _scaleAnimationTime += Time().Delta();
    if (_scaleAnimationTime > _scaleDuration) _scaleAnimationTime = 0;
}

void CarView::SpinWheels() const {
    const Quat turn = AngleAxis(_wheelSpeed * Time().Delta(), Axis::Up);
    for (const Ref<SceneObject>& wheel : _wheels) wheel->RotateLocal(turn);
}

}  // namespace Cragspire::Levels::Car
