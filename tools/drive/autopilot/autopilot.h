#pragma once

#include <functional>

#include "tools/drive/autopilot/pilot.h"

namespace Drive {

/// Plays the running level through the player's input alone: it picks the level's pilot, restarts after a death, and
/// throws when the climb gets nowhere.
class Autopilot {
public:
    /// Makes the pilot of the running level anew after each death.
    using PilotFactory = std::function<std::unique_ptr<Pilot>(Engine::World&)>;

    /// Plays to that save point, or to the win.
    Autopilot(Session& session, std::optional<int> savePoint);
    Autopilot(Session& session, PilotFactory makePilot);

    static bool KnowsLevel(Engine::World& world);

    /// Call it before each frame. True once the goal is reached.
    bool Tick();
    /// Where each death happened.
    const std::vector<std::string>& Deaths() const { return _deaths; }

private:
    bool Play(Player& player);
    void Restart();
    void WatchProgress(std::string where, float patience);

    Session& _session;
    PilotFactory _makePilot;
    Controls _controls;
    Engine::Ref<Player> _player;
    std::unique_ptr<Pilot> _pilot;  ///< Null from a death to the restart.
    std::vector<std::string> _deaths;
    std::string _where;
    float _secondsThere = 0;
};

/// Throws outside a level.
Player& HumanPlayer(Session& session);

}  // namespace Drive
