#pragma once

#include "tools/drive/autopilot/pilot.h"

namespace Drive {

/// Its win is one duel won.
std::unique_ptr<Pilot> MakeTablePilot(Engine::World& world, std::optional<int> savePoint);
std::unique_ptr<Pilot> MakeRopePilot(Engine::World& world, std::optional<int> savePoint);
/// Its "save points" are the pairs of panes.
std::unique_ptr<Pilot> MakeGlassPilot(Engine::World& world, std::optional<int> savePoint);
/// Its win is the prize beyond the colour floor.
std::unique_ptr<Pilot> MakeColourPilot(Engine::World& world, std::optional<int> savePoint);
/// Its win is one game won.
std::unique_ptr<Pilot> MakeDontMovePilot(Engine::World& world, std::optional<int> savePoint);
std::unique_ptr<Pilot> MakePrisonPilot(Engine::World& world, std::optional<int> savePoint);
/// Plays the prison up to the fight, then fires one missile at that point of the boss and waits for it to land. The
/// point is as the shooter sees the boss: metres to the right, up from its feet, and nearer.
std::unique_ptr<Pilot> MakeStrikePilot(Engine::World& world, Engine::Vec3 point);
/// Its "save points" are the figures found.
std::unique_ptr<Pilot> MakeFiguresPilot(Engine::World& world, std::optional<int> savePoint);
/// Its "save point" is a height in metres; its goal is one climb, paid.
std::unique_ptr<Pilot> MakeLadderPilot(Engine::World& world, std::optional<int> metres);
std::unique_ptr<Pilot> MakeCoursePilot(Engine::World& world, std::optional<int> savePoint);

/// The first that knows the level plays it, so the special ones come before the course's.
inline constexpr PilotMaker PilotMakers[] = {
    MakeTablePilot,  MakeRopePilot,    MakeGlassPilot,  MakeColourPilot, MakeDontMovePilot,
    MakePrisonPilot, MakeFiguresPilot, MakeLadderPilot, MakeCoursePilot,
};

}  // namespace Drive
