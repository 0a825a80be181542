#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "engine/input/input_state.h"
#include "tools/drive/full_disk.h"

namespace Drive {

/// The game under a script: it is launched when first needed, and runs a frame only when told to.
class Session {
public:
    static constexpr float UsualLimit = 30;  ///< Seconds that an `until` waits.

    /// Without a data folder in `options` it uses a temporary one.
    Session(Cragspire::Options options, int frameRate);

    const Cragspire::Options& GetOptions() const { return _options; }
    const std::string& DataPath() const { return _options.dataFolder; }
    float FrameTime() const { return _frameTime; }

    bool IsRunning() const { return _game != nullptr; }
    Engine::World& GetWorld();
    Engine::InputState& Input() { return GetWorld().Shared<Engine::InputState>(); }
    /// Loads it directly, or launches the game in it.
    void LoadScene(const std::string& name);
    /// The next command that needs the game launches it again.
    void Quit();
    void Kill();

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
    /// What the game writes through; it lasts from one launch to the next.
    FullDisk disk;
    /// Runs after every frame, for checks that must see each one.
    std::function<void()> afterFrame;

private:
    void Launch(const std::string& scene);

    Cragspire::Options _options;
    float _frameTime;
    double _wallTime;  ///< At the next launch: the virtual wall clock goes on from one to the next.
    std::optional<Engine::TemporaryFolder> _temporaryData;
    std::unique_ptr<Cragspire::Game> _game;
};

}  // namespace Drive
