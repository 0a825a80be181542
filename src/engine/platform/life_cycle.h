#pragma once

namespace Engine {

class World;

/// Tells the game, then waits for its preferences to be written: it may never be woken again.
void EnterBackground(World& world);
void EnterForeground(World& world, double secondsAway);

}  // namespace Engine
