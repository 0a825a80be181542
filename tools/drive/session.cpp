/*
 * Runs one game for a script, launching it at the first use of its world and stepping it by a
 * fixed frame time. Frame is the one place that advances the world; running, waiting and pointer
 * input all go through it, so `afterFrame` sees each step. Quit and Kill save the wall clock for
 * what comes next: a new launch in this process, or another process that is given the result of
 * Carry.
 */
#include "tools/drive/session.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/system.h"

namespace Drive {
namespace {

std::string MakeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so `path` holds the real name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "cragspire-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
    return path;
}

}  // namespace

Session::Session(Cragspire::Options options, int frameRate, const Engine::Json& carried)
    : _options(std::move(options)), _frameTime(1.0F / static_cast<float>(frameRate)), _wallTime(Engine::SystemTime()) {
    // These lookups are dereferenced unchecked, so their names must match those that Carry writes.
    // The carried folder replaces the one in the options, and stays marked as temporary if it was.
    if (carried.IsObject()) {
        _options.dataFolder = carried.Find("data")->AsString();
        if (carried.Find("temporary")->AsBool()) _temporaryData = _options.dataFolder;
        _wallTime = carried.Find("wall_time")->AsDouble();
        _earlierErrors = carried.Find("errors")->AsInt();
        disk.isFull = carried.Find("disk_full")->AsBool();
        for (const Engine::Json& url : carried.Find("urls")->AsArray()) openedUrls.push_back(url.AsString());
        for (const auto& [pointer, value] : carried.Find("kept")->AsObject()) kept[pointer] = value;
    } else if (_options.dataFolder.empty()) {
        _options.dataFolder = _temporaryData = MakeTemporaryFolder();
    }
    std::filesystem::create_directories(_options.dataFolder);
}

Session::~Session() {
    // The game goes first, so that it is not still using the folder when that is removed.
    _game.reset();
    std::error_code ignored;
    if (!_temporaryData.empty()) std::filesystem::remove_all(_temporaryData, ignored);
}

Engine::Json Session::Carry() const {
    Engine::Json::Object keptValues;
    for (const auto& [pointer, value] : kept) keptValues.push_back({pointer, value});
    return Engine::Json::Object{
        {"data", _options.dataFolder},     {"temporary", !_temporaryData.empty()},
        {"wall_time", _wallTime},          {"errors", Errors()},
        {"disk_full", disk.isFull.load()}, {"urls", Engine::Json::Array(openedUrls.begin(), openedUrls.end())},
        {"kept", std::move(keptValues)}};
}

int Session::Errors() const {
    return _earlierErrors + Engine::Log::ErrorCount();
}

void Session::Launch(const std::string& scene) {
    const auto recordUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    auto game = std::make_unique<Cragspire::Game>(
        _options, Cragspire::Host{.wallStart = _wallTime, .openUrl = recordUrl, .files = &disk});
    game->LoadScene(scene);
    // Stored only once the scene has loaded, so a launch that throws leaves no half-started game
    // behind.
    _game = std::move(game);
}

Engine::World& Session::GetWorld() {
    if (_isKilled) throw std::runtime_error("the game was killed, and nothing more runs in this process");
    if (!_game) Launch(_options.scene);
    return _game->GetWorld();
}

void Session::LoadScene(const std::string& name) {
    // Launch loads the scene itself, so a new game does not load it twice.
    _game ? _game->LoadScene(name) : Launch(name);
    Frame();
}

void Session::Quit() {
    if (!_game || _isKilled) return;
    _wallTime = GetWorld().GetClock().Wall();
    _game.reset();
}

void Session::Kill() {
    if (!_game || _isKilled) return;
    // Read before the flag is set, since GetWorld throws for a killed game.
    _wallTime = GetWorld().GetClock().Wall();
    _isKilled = true;
}
void Session::Frame() {
    Engine::World& world = GetWorld();
    if (world.ExitCode()) throw std::runtime_error(fmt::format("the game has quit with code {}", *world.ExitCode()));
    world.Step(_frameTime);
    if (afterFrame) afterFrame();
}

void Session::Run(float seconds) {
    // The 0.01 absorbs rounding: half a second at 60 frames a second may divide to slightly over
    // 30, and still gives 30 frames, not 31. A real remainder rounds up, so 30.6 gives 31.
    for (auto frames = static_cast<int64_t>(std::ceil(seconds / _frameTime - 0.01F)); frames > 0; --frames) Frame();
}

void Session::RunUntil(const std::function<bool()>& isDone, float limit, const std::string& what) {
    // The condition is tested before the first frame, so one that already holds runs none.
    for (double waited = 0; !isDone(); waited += _frameTime) {
        if (waited >= limit)
            throw std::runtime_error(fmt::format("no {} after {} s, in scene {}", what, limit, GetWorld().SceneName()));
        Frame();
    }
}

int Session::PointerId() {
    // Not one of the fingers that a script is likely to be holding down.
    constexpr int spareFinger = 9;
    return _options.touch || Input().IsCursorLocked() ? spareFinger : Engine::PointerEvent::Mouse;
}

void Session::Point(const Engine::PointerEvent& event) {
    Input().Push(event);
    Frame();
}

void Session::Tap(Engine::Vec2 position) {
    // Chosen once for both events: if the press locks the cursor, a second call could name another
    // pointer, and the first would never be released.
    const int pointer = PointerId();
    Point({Engine::PointerEvent::Phase::Down, pointer, position});
    Point({Engine::PointerEvent::Phase::Up, pointer, position});
}

}  // namespace Drive
