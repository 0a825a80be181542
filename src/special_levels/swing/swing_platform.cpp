/*
 * Tilts a plank under its riders and levels it when no side is occupied. Each trigger remembers
 * the player's collider that entered it, and PlatformUpdate asks the triggers in each frame
 * whether a side is active. Both tilting and levelling go through Turn, which holds the limit.
 */
#include "special_levels/swing/swing_platform.h"

#include "character/geometry/game_tags.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels::SwingSystem {
namespace {

/// Platforms move once a frame, so a frame does its share of a physics step's turn.
float StepsThisFrame() {
    // A frame twice as long as a physics step gives 2, and one half as long gives 0.5, so the turn
    // does not depend on the frame rate.
    return Time().Delta() / Clock::FixedStep;
}

}  // namespace

void SwingTrigger::Describe(Fields& fields) {
    fields("_endPoint", _endPoint);
    fields("_direction", _direction);
}

void SwingTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(MOSSGATE::StrideKit::GameTags::Player)) return;
    _rider = other;
    _riderSerial = other.Serial();
}

void SwingTrigger::OnTriggerExit(Collider& other) {
    if (other.Object().HasTag(MOSSGATE::StrideKit::GameTags::Player)) _rider = nullptr;
}

bool SwingTrigger::IsActive() const {
    // A rider who dies here is switched off, which sends no exit.
    return _rider && _rider->Serial() == _riderSerial;
}

void SwingPlatform::Describe(Fields& fields) {
    Platform::Describe(fields);
    fields("_triggers", _triggers);
    fields("_centerPoint", _centerPoint);
    fields("_speedRange", _speedRange);
    fields("_restriction", _restriction);
}

void SwingPlatform::OnCreate() {
    Platform::OnCreate();
    NeedToChangeRotation = true;
}

void SwingPlatform::PlatformUpdate() {
    const auto isActive = [](const Ref<SwingTrigger>& side) { return side && side->IsActive(); };
    if (std::ranges::none_of(_triggers, isActive)) return Level();
    CacheTransform();
    ForEachRider([&](const SceneObject& rider) {
        for (const Ref<SwingTrigger>& side : _triggers) {
            // Each rider is applied to each active side, so with opposite sides occupied the turns
            // work against each other.
            if (isActive(side)) TiltUnder(rider, *side);
        }
    });
}

void SwingPlatform::TiltUnder(const SceneObject& rider, const SwingTrigger& side) {
    if (!_centerPoint || !side.EndPoint()) return;
    const Vec3 center = _centerPoint->Position();
    const float leverage =
        InverseLerp(0, Distance(center, side.EndPoint()->Position()), Distance(center, rider.Position()));
    // With the end 4 away, a rider 2 from the centre has a leverage of 0.5; a speed range of 1 to
    // 3 then gives 2 degrees a step.
    Turn(side.Direction(), Lerp(_speedRange.x, _speedRange.y, leverage) * StepsThisFrame());
}

void SwingPlatform::Level() {
    const float tilt = Tilt();
    // Never past level, or a long frame would rock it for ever.
    if (std::abs(tilt) > MinAngle)
        Turn(Axis::Left * Sign(tilt), std::min(_speedRange.y * StepsThisFrame(), std::abs(tilt)));
}

void SwingPlatform::Turn(Vec3 direction, float degrees) {
    // The product is the tilt measured towards the turn. With a limit of 20, a tilt of 18 and a
    // turn of 3, direction 1 gives 21 and is refused whole, while direction -1 gives -15 and goes
    // ahead.
    if (std::abs(direction.x) == 1 && Tilt() * direction.x + degrees > _restriction) return;
    Object().RotateLocal(Euler(direction * degrees));
}

}  // namespace Cragspire::Levels::SwingSystem
