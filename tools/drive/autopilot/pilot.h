#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tools/drive/autopilot/controls.h"

namespace Drive {

/// Knows how to play one kind of level. It only reads the game, and acts through the `Controls`.
/// A new one is made after every death.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Gives the input for the next frame. True once the goal is reached.
    virtual bool Fly(Player& player, Controls& controls) = 0;
    /// What it is busy with, for messages. While that stays the same it counts as getting nowhere.
    virtual std::string Where() const = 0;
    /// Seconds for which `Where` may stay the same.
    virtual float Patience() const { return 60; }
};

/// Makes a pilot, or null if the running level is not of its kind. Without a `savePoint` the goal is the win.
using PilotMaker = std::unique_ptr<Pilot> (*)(Engine::World& world, std::optional<int> savePoint);

}  // namespace Drive
