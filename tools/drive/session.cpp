#include "tools/drive/session.h"

#include <filesystem>

#include "engine/platform/system.h"

namespace Drive {

Session::Session(Cragspire::Options options, int frameRate)
    : _options(std::move(options)), _frameTime(1.0F / static_cast<float>(frameRate)), _wallTime(Engine::SystemTime()) {
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryData.emplace().Path();
    std::filesystem::create_directories(_options.dataFolder);
}

void Session::Launch(const std::string& scene) {
    const auto recordUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    auto game = std::make_unique<Cragspire::Game>(
        _options, Cragspire::Host{.wallStart = _wallTime, .openUrl = recordUrl, .files = &disk});
    game->LoadScene(scene);
    _game = std::move(game);
}

Engine::World& Session::GetWorld() {
    if (!_game) Launch(_options.scene);
    return _game->GetWorld();
}

void Session::LoadScene(const std::string& name) {
    _game ? _game->LoadScene(name) : Launch(name);
    Frame();
}

void Session::Quit() {
    if (!_game) return;
    _wallTime = GetWorld().GetClock().Wall();
    _game.reset();
}

void Session::Kill() {
    if (!_game) return;
    _wallTime = GetWorld().GetClock().Wall();
    _game->Abandon();
    _game.reset();
}

void Session::Frame() {
    Engine::World& world = GetWorld();
    if (world.ExitCode()) throw std::runtime_error(fmt::format("the game has quit with code {}", *world.ExitCode()));
    world.Step(_frameTime);
    if (afterFrame) afterFrame();
}

void Session::Run(float seconds) {
    for (auto frames = static_cast<int64_t>(std::ceil(seconds / _frameTime - 0.01F)); frames > 0; --frames) Frame();
}

void Session::RunUntil(const std::function<bool()>& isDone, float limit, const std::string& what) {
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
    const int pointer = PointerId();
    Point({Engine::PointerEvent::Phase::Down, pointer, position});
    Point({Engine::PointerEvent::Phase::Up, pointer, position});
}

}  // namespace Drive
