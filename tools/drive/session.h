#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/game.h"
#include "engine/base/json.h"
#include "engine/input/input_state.h"
#include "tools/drive/full_disk.h"

namespace Drive {

/// The game under a script: it is launched when first needed, and runs a frame only when told to.
class Session {
public:
    static constexpr float UsualLimit = 30;  ///< Seconds that an `until` waits.

    /// Without a data folder in `options` it uses a temporary one. `carried` is what `Carry` gave in the process
    /// that a kill replaced, or null.
    Session(Cragspire::Options options, int frameRate, const Engine::Json& carried = nullptr);
    /// Removes the temporary data folder.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Cragspire::Options& GetOptions() const { return _options; }
    const std::string& DataPath() const { return _options.dataFolder; }
    float FrameTime() const { return _frameTime; }

    bool IsRunning() const { return _game != nullptr && !_isKilled; }
    Engine::World& GetWorld();
    Engine::InputState& Input() { return GetWorld().Shared<Engine::InputState>(); }
    /// Loads it directly, or launches the game in it.
    void LoadScene(const std::string& name);
    /// The next command that needs the game launches it again.
    void Quit();
    /// Marks the game as killed. Its process must then be replaced before anything runs, since in this one the
    /// game's threads would go on: see carry_over.h.
    void Kill();
    bool IsKilled() const { return _isKilled; }
    /// What a script has built up, for the process that takes this one's place.
    Engine::Json Carry() const;
    /// Error lines logged since the script began, in every process that it ran in.
    int Errors() const;

    /// Throws once the game has asked to quit.
    void Frame();
    void Run(float seconds);
    /// Throws, naming `what`, if `isDone` is still false after `limit` seconds.
    void RunUntil(const std::function<bool()>& isDone, float limit, const std::string& what);

    /// The mouse, or a finger where the mouse cannot point.
    int PointerId();
    /// Sends the event and runs a frame.
    void Point(const Engine::PointerEvent& event);
    void Tap(Engine::Vec2 position);

    std::vector<std::string> openedUrls;
    /// Values that `keep` put aside, by their pointers, for an `expect ... kept` after a relaunch.
    std::map<std::string, Engine::Json> kept;
    /// What the game writes through; it lasts from one launch to the next.
    FullDisk disk;
    /// Runs after every frame, for checks that must see each one.
    std::function<void()> afterFrame;

private:
    void Launch(const std::string& scene);

    Cragspire::Options _options;
    float _frameTime;
    double _wallTime;  ///< At the next launch: the virtual wall clock goes on from one to the next.
    int _earlierErrors = 0;
    std::string _temporaryData;  ///< Made for this script, and removed when it ends.
    std::unique_ptr<Cragspire::Game> _game;
    bool _isKilled = false;
};

}  // namespace Drive
