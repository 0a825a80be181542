#pragma once

#include <deque>
#include <set>

#include "tools/drive/command_table.h"

namespace Drive {

/// Plays at random: keys, taps, the background, failing ads, and stretches of real climbing to get deep into a level.
/// After each visit it must find its way back to the menu by tapping. It acts through ordinary commands, so the
/// last ones that a failure lists can be replayed.
class Monkey {
public:
    Monkey(const CommandTable& table, Session& session, uint64_t seed);

    /// Throws at a soft-lock, or at an error that was not asked for.
    void Play(float seconds);
    const std::set<std::string>& VisitedScenes() const { return _visited; }

private:
    void Visit();
    void Act();
    void Climb();
    void TapAnything();
    void ReturnToMenu();
    bool TapWayOut();
    bool IsInMenu() const;
    void LetGo();

    /// False if the command fails, which is no fault: the monkey tries what cannot be done.
    bool Try(const std::string& line);
    [[noreturn]] void Fail(const std::string& what) const;
    bool Roll(int percent) { return _random.Range(0, 100) < percent; }

    const CommandTable& _table;
    Session& _session;
    Engine::Random _random;
    std::vector<std::string> _levels;
    std::set<std::string> _visited;
    std::deque<std::string> _lastCommands;
    std::string _firstError;
    Engine::Log::Listener _listener;
};

}  // namespace Drive
