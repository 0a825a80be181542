/*
 * Plays a level one frame per Tick: while the player lives a pilot steers, and after a death
 * Restart works the game-over window until a new pilot can take over. Both act through the same
 * controls, which Tick sends last. Both also report a place name to a shared watch, which throws
 * when that name stays unchanged too long.
 */
#include "tools/drive/autopilot/autopilot.h"

#include "levels/player/player_view.h"
#include "tools/drive/autopilot/pilots.h"
#include "tools/drive/player_commands.h"

namespace Drive {
namespace {

constexpr int DeathsAllowedInOnePlace = 3;
constexpr float RestartPatience = 90;  ///< Seconds; an advertisement may come first.

// The first maker that returns a pilot wins, so the order of PilotMakers matters where several
// would.
std::unique_ptr<Pilot> MakePilot(Engine::World& world, std::optional<int> savePoint) {
    for (const PilotMaker make : PilotMakers) {
        if (std::unique_ptr<Pilot> pilot = make(world, savePoint)) return pilot;
    }
    return nullptr;
}

}  // namespace

Player& HumanPlayer(Session& session) {
    Player* player = FindPlayer(session);
    if (!player) throw std::runtime_error("there is no player in " + session.GetWorld().SceneName());
    return *player;
}

bool Autopilot::KnowsLevel(Engine::World& world) {
    return MakePilot(world, std::nullopt) != nullptr;
}

Autopilot::Autopilot(Session& session, std::optional<int> savePoint)
    : Autopilot(session, [savePoint](Engine::World& world) { return MakePilot(world, savePoint); }) {}

Autopilot::Autopilot(Session& session, PilotFactory makePilot)
    : _session(session), _makePilot(std::move(makePilot)), _controls(session), _player(HumanPlayer(session)) {}

bool Autopilot::Tick() {
    if (!_player) throw std::runtime_error("the level has ended, at " + _where);
    const auto* view = _player->Object().Find<Cragspire::Levels::PlayerView>();
    const bool isAlive = !view || !view->IsDead();
    const bool isDone = isAlive && Play(*_player);
    if (!isAlive) Restart();
    _controls.Send();
    return isDone;
}

bool Autopilot::Play(Player& player) {
    if (!_pilot) _pilot = _makePilot(_session.GetWorld());
    if (!_pilot) throw std::runtime_error("no pilot knows " + _session.GetWorld().SceneName());
    if (_pilot->Fly(player, _controls)) return true;
    WatchProgress(_pilot->Where(), _pilot->Patience());
    return false;
}

void Autopilot::Restart() {
    // Restart runs on each tick spent dead, but only the first finds a pilot, so one death is
    // counted once. `_where` must be read before WatchProgress overwrites it. The fourth death in
    // one place throws.
    if (std::exchange(_pilot, nullptr)) {
        _deaths.push_back(_where);
        if (std::ranges::count(_deaths, _where) > DeathsAllowedInOnePlace)
            throw std::runtime_error("it keeps dying at " + _where);
    }
    if (!_controls.Tap("/Restart")) _controls.Tap("/Close");
    WatchProgress("the game-over window after " + (_deaths.empty() ? "an earlier death" : _deaths.back()),
                  RestartPatience);
}

void Autopilot::WatchProgress(std::string where, float patience) {
    // A changed name starts the time again from 0, so a pilot must rename its place as it
    // advances, or its patience runs out.
    _secondsThere = where == _where ? _secondsThere + _session.FrameTime() : 0;
    _where = std::move(where);
    if (_secondsThere < patience) return;
    const Engine::Vec3 at = _player->Object().Position();
    throw std::runtime_error(
        fmt::format("stuck at {}; the player is at {:.1f} {:.1f} {:.1f}", _where, at.x, at.y, at.z));
}

}  // namespace Drive
