#pragma once

#include <string_view>

#include "core/game.h"
#include "engine/physics/collider.h"

/// The tags by which characters recognise what they touch. Each is listed in the content's project.json.
namespace MOSSGATE::StrideKit::GameTags {

/// Bots carry it too; they differ from the human by layer.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Hazard = "Hazard";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Pole = "Pole";
inline constexpr std::string_view Panel = "Panel";
inline constexpr std::string_view Spring = "Spring";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view Hitbox = "Hitbox";
inline constexpr std::string_view SurfaceGrass = "Surface/Grass";
inline constexpr std::string_view SurfaceWood = "Surface/Wood";
inline constexpr std::string_view SurfaceMetal = "Surface/Metal";
inline constexpr std::string_view VolumeWater = "Volume/Water";
inline constexpr std::string_view InteractiveRail = "Interactive/Rail";
inline constexpr std::string_view GravityField = "Gravity Field";

inline bool IsEntity(const Collider& collider) {
    return collider.Object().HasTag(Player) || collider.Object().HasTag(Enemy);
}
inline bool IsHazard(const Collider& collider) {
    return collider.Object().HasTag(Hazard);
}
inline bool IsPlatform(const Collider& collider) {
    return collider.Object().HasTag(Platform);
}

}  // namespace MOSSGATE::StrideKit::GameTags
