/*
 * Runs a floor through one timed cycle: shake, burst, lie broken, return. `OnCreate` records each
 * piece's pose, a character's entry starts `Break`, and `Break` uses those poses to rebuild the
 * floor.
 */
#include "special_levels/prison/zones/broken_floor.h"

#include "core/extensions/collider_extensions.h"
#include "core/settings/sound_holder.h"
#include "engine/animation/shake.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Cragspire::Levels::Prison {

void BrokenFloor::Describe(Fields& fields) {
    fields("_brokeTime", _brokeTime);
    fields("_resetTime", _resetTime);
    fields("_brokenClip", _brokenClip);
}

void BrokenFloor::OnCreate() {
    for (Rigidbody* body : Object().FindAllInChildren<Rigidbody>())
        _pieces.push_back({body, body->Object().WorldPose()});
}

void BrokenFloor::OnTriggerEnter(Collider& other) {
    // Entering during a cycle neither restarts nor lengthens it. With the default times, one cycle
    // takes 1.5 + 5 = 6.5 seconds.
    if ((IsPlayer(other) || IsBot(other)) && !_breaking.IsRunning()) _breaking = Start(Break());
}

Task<> BrokenFloor::Break() {
    constexpr float BurstForce = 35;
    constexpr float BurstRadius = 4;  // Metres.

    Settings::SoundHolder::PlayOneShotDistance(Object().Position(), _brokenClip);
    std::vector<Task<>> shakes;
    for (const Piece& piece : _pieces) {
        shakes.push_back(ShakeRotation(piece.body->Object(), {.seconds = _brokeTime, .strength = Vec3(4)}).Run());
    }
    // The shakes run side by side, so this waits `_brokeTime` once, not once for each piece.
    co_await WhenAll(std::move(shakes));

    for (const Piece& piece : _pieces) {
        piece.body->SetKinematic(false);
        piece.body->AddExplosionForce(BurstForce, Object().Position() + Axis::Up, BurstRadius);
    }
    co_await Delay(_resetTime);

    for (const Piece& piece : _pieces) {
        // Kinematic again before the move, so that physics no longer drives the piece away from
        // its resting pose.
        piece.body->SetKinematic(true);
        piece.body->Object().SetPositionAndRotation(piece.atRest.position, piece.atRest.rotation);
    }
}

}  // namespace Cragspire::Levels::Prison
