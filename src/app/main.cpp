/*
 * Runs the game as a desktop program. main fills the options, and Play builds the game, its
 * window, the renderer and the sound, then hands control to the real-time loop until that returns
 * an exit code. Locals are destroyed in reverse order, so the renderer goes first, then the game,
 * then the window. An exception from any of these steps ends in main as a message on stderr and
 * exit code 1.
 */
#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_device.h"
#include "engine/content/content.h"
#include "engine/platform/app_window.h"
#include "engine/platform/real_time_loop.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/renderer.h"

namespace Cragspire {
namespace {

void ShowIcon(AppWindow& window) {
    const Bitmap icon = Bitmap::Decode(GetContent().Read(Sprite("art/app_icon")), 128);
    // The pixels are passed as raw bytes, hence the count times the size of one pixel.
    window.SetIcon(icon.size.x, {&icon.pixels.front().r, icon.pixels.size() * sizeof(Rgba8)});
}

int Play(const Options& options, bool fullscreen) {
    // Declared first, so that the game has saved and fallen silent before its window goes.
    std::optional<AppWindow> window;
    // Built before the window opens, so a data folder that is taken or content that cannot be read
    // is reported without a window flashing up.
    Game game(options, {.wallClock = SystemTime, .openUrl = OpenInBrowser});
    World& world = game.GetWorld();

    window.emplace(WindowSettings{"Cragspire", options.width, options.height, fullscreen});
    ShowIcon(*window);
    Renderer renderer(Renderer::Output::Window);
    // Replaces the size that the game took from the options, since a window, above all a
    // full-screen one, may have another.
    world.Shared<InputState>().SetScreen(window->GetScreen());
    world.Shared<AudioSystem>().SetDevice(OpenSpeakers());

    // The first scene starts once screen and sound are in place.
    game.StartIn(options.scene);
    const auto draw = [&](const Screen& screen) { renderer.Draw(world, {screen.width, screen.height}); };
    return RealTimeLoop(world, *window, draw).Run();
}

}  // namespace
}  // namespace Cragspire

int main(int argc, char** argv) {
    using namespace Cragspire;
    try {
        Options options{.language = SystemLanguage(), .seed = std::random_device()()};
        bool fullscreen = false;
        CLI::App commandLine("Cragspire: climb obstacle courses high in the sky.", "cragspire");
        AddCommonOptions(commandLine, options);
        commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
        // This macro returns from main by itself after an error, --help or --version.
        CLI11_PARSE(commandLine, argc, argv);
        // An empty folder would mean that nothing is stored, so the usual one is filled in, after
        // parsing to let --data win.
        if (options.dataFolder.empty()) options.dataFolder = DataFolder::UsualPath("cragspire");

        CatchQuitSignals();
        return Play(options, fullscreen);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cragspire: %s\n", error.what());
        return 1;
    }
}
