#include "levels/course/crossing.h"

#include "engine/content/content.h"
#include "engine/physics/physics.h"

namespace Cragspire::Levels {
namespace {

constexpr float ProbeSpacing = 0.2F;   ///< Metres.
constexpr float KneeHeight = 0.35F;    ///< Metres; what is lower is stepped on.
constexpr float ObstacleRoom = 1.3F;   ///< Metres that a jump needs to rise over a wall or a hurdle.
constexpr float LandingStride = 1.1F;  ///< Metres.

bool IsBlocked(Vec3 feet, Vec3 direction, float distance) {
    const QueryFilter hazards{.layers = LayerMask{1U << *GetContent().FindLayer("DeadZone")}, .hitTriggers = true};
    const Vec3 knee = feet + Axis::Up * KneeHeight;
    const std::optional<RaycastHit> wall = Shared<Physics>().Raycast(knee, direction, distance);
    return (wall && wall->normal.y < 0.5F) ||
           Shared<Physics>().SphereCast(knee, KneeHeight, direction, distance, hazards);
}

/// How far one can walk from `from` straight towards `to`, staying `room` short of any obstacle.
Vec3 WalkableEnd(Vec3 from, Vec3 to, float room) {
    const Vec3 direction = Normalized(Horizontal(to - from));
    Vec3 feet = from;
    for (float left = Length(Horizontal(to - from)); left > ProbeSpacing; left -= ProbeSpacing) {
        if (IsBlocked(feet, direction, std::min(room, left))) break;
        const Vec3 ahead = feet + direction * ProbeSpacing + Axis::Up * KneeHeight;
        const std::optional<RaycastHit> floor = Shared<Physics>().Raycast(ahead, Axis::Down, 2.5F * KneeHeight);
        if (!floor) break;
        feet = floor->point;
    }
    return feet;
}

}  // namespace

std::optional<Crossing> FindCrossing(Vec3 from, Vec3 to) {
    const Vec3 takeOff = WalkableEnd(from, to, ObstacleRoom);
    if (Length(Horizontal(to - takeOff)) < 2 * ProbeSpacing && std::abs(to.y - takeOff.y) < 1) return std::nullopt;
    return Crossing{takeOff, MoveTowards(WalkableEnd(to, takeOff, 2 * ProbeSpacing), to, LandingStride)};
}

}  // namespace Cragspire::Levels
