#include "levels/course/crossing.h"

#include "engine/content/content.h"
#include "engine/physics/physics.h"

namespace Cragspire::Levels {
namespace {

constexpr float ProbeSpacing = 0.2F;   ///< Metres.
constexpr float KneeHeight = 0.35F;    ///< Metres; what is lower is stepped on.
constexpr float ObstacleRoom = 1.3F;   ///< Metres that a jump needs to rise over a wall or a hurdle.
constexpr float LandingStride = 1.1F;  ///< Metres.

bool IsBlocked(Vec3 feet, Vec3 direction, float distance, const QueryFilter& hazards) {
    const Vec3 knee = feet + Axis::Up * KneeHeight;
    const std::optional<RaycastHit> wall = Shared<Physics>().Raycast(knee, direction, distance);
    return (wall && wall->normal.y < 0.5F) ||
           Shared<Physics>().SphereCast(knee, KneeHeight, direction, distance, hazards);
}

/// How far one can walk from `from` straight towards `to`, staying `room` short of any obstacle.
Vec3 WalkableEnd(Vec3 from, Vec3 to, float room, const QueryFilter& hazards) {
    const Vec3 direction = Normalized(Horizontal(to - from));
    Vec3 feet = from;
    for (float left = Length(Horizontal(to - from)); left > ProbeSpacing; left -= ProbeSpacing) {
        if (IsBlocked(feet, direction, std::min(room, left), hazards)) break;
        const Vec3 ahead = feet + direction * ProbeSpacing + Axis::Up * KneeHeight;
        const std::optional<RaycastHit> floor = Shared<Physics>().Raycast(ahead, Axis::Down, 2.5F * KneeHeight);
        if (!floor) break;
        feet = floor->point;
    }
    return feet;
}

}  // namespace

QueryFilter Hazards() {
    return {.layers = LayerMask{1U << *GetContent().FindLayer("DeadZone")}, .hitTriggers = true};
}

std::optional<Crossing> FindCrossing(Vec3 from, Vec3 to) {
    // A probe every few centimetres of the way: the layer is looked up once.
    const QueryFilter hazards = Hazards();
    const Vec3 takeOff = WalkableEnd(from, to, ObstacleRoom, hazards);
    if (Length(Horizontal(to - takeOff)) < 2 * ProbeSpacing && std::abs(to.y - takeOff.y) < 1) return std::nullopt;
    return Crossing{takeOff, MoveTowards(WalkableEnd(to, takeOff, 2 * ProbeSpacing, hazards), to, LandingStride)};
}

}  // namespace Cragspire::Levels
