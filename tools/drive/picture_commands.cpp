/*
 * Draws the game with no display for scripts: it saves pictures, looks for bands of one colour and
 * measures frames. Whatever needs a picture goes through DrawFrame, which keeps one
 * OffscreenPicture in the world and draws into it again on later calls. The view and shot commands
 * work as a pair through the ShotCamera that the world shares: the first places the camera and
 * leaves it inactive, the second switches it on for one drawing. Measuring steps the session
 * itself, with or without drawing.
 */
#include "tools/drive/picture_commands.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/base/finally.h"
#include "engine/maths/color.h"
#include "engine/platform/app_window.h"
#include "engine/render/art/bitmap.h"
#include "engine/render/cameras/camera.h"
#include "tools/drive/allocation_counter.h"
#include "tools/drive/commands.h"

namespace Drive {
namespace {

/// A graphics context with no display, and the renderer in it.
class OffscreenPicture {
public:
    explicit OffscreenPicture(const Cragspire::Options& options)
        : _size(options.width, options.height),
          _window({.width = _size.x, .height = _size.y, .offscreen = true}),
          _renderer(Engine::Renderer::Output::Offscreen) {}

    Engine::Renderer& Draw(Engine::World& world) {
        _renderer.Draw(world, _size);
        _renderer.Finish();
        return _renderer;
    }

private:
    // The order of these fields matters: the window reads `_size`, and the renderer needs the
    // window's graphics context to exist first.
    glm::ivec2 _size;
    Engine::AppWindow _window;
    Engine::Renderer _renderer;
};

/// The camera that `view` places. It is active only while a shot is drawn, so the game never sees it.
struct ShotCamera {
    // Null until a view is set, and again after `view off`; a shot then switches no camera on.
    Engine::Ref<Engine::SceneObject> object;
};

void SetView(Call call) {
    Engine::World& world = call.session.GetWorld();
    Engine::Ref<Engine::SceneObject>& object = world.Shared<ShotCamera>().object;
    // The old camera goes before the new position is parsed, so if parsing throws, no view is left
    // at all.
    if (object) std::exchange(object, nullptr)->Destroy();
    if (call.arguments.Accept("off")) return;

    const Engine::Vec3 position = call.arguments.Position();
    const Engine::Vec3 target = call.arguments.Position();
    object = world.CreateObject("Shot camera");
    // Switched off before the camera is added, so that the camera does not start out active.
    object->SetActive(false);
    object->SetPosition(position);
    object->LookAt(target);
    auto& camera = object->Add<Engine::Camera>();
    // Copied once, here: a later change to the main camera's lens or mask reaches shots only when
    // the view is set again.
    if (const Engine::Camera* main = Engine::Camera::Main()) {
        camera.lens = main->lens;
        camera.cullingMask = main->cullingMask;
    }
}

void TakeShot(Call call) {
    // Made absolute so that a bare name such as shot.png still has a parent folder to create.
    const std::filesystem::path file = std::filesystem::absolute(call.arguments.Word());
    std::filesystem::create_directories(file.parent_path());
    Engine::SceneObject* camera = call.session.GetWorld().Shared<ShotCamera>().object.Get();
    if (camera) camera->SetActive(true);
    // Runs on leaving the scope, so the camera is switched off again even when drawing or saving
    // throws.
    const Engine::Finally hideCamera([camera] {
        if (camera) camera->SetActive(false);
    });
    DrawFrame(call.session).SavePng(file);
}

/// Whether row `y` of the frame is `colour` from edge to edge, to within the rounding of a blend.
bool IsBand(Engine::Bitmap& frame, int y, Engine::Rgba8 colour) {
    constexpr int Tolerance = 6;  // Levels of 255.
    // A channel of 100 matches 94 to 106. Alpha is not compared.
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= Tolerance; };
    for (int x = 0; x < frame.size.x; ++x) {
        const Engine::Rgba8 pixel = frame.At(x, y);
        if (!near(pixel.r, colour.r) || !near(pixel.g, colour.g) || !near(pixel.b, colour.b)) return false;
    }
    return true;
}

// Counts the rows of one colour at the frame's top and bottom, as a letterbox leaves them.
void FindBands(Call call) {
    const std::string text = call.arguments.Word();
    call.arguments.ExpectEnd();
    const std::optional<Engine::Color> colour = Engine::Color::FromHex(text);
    if (!colour) throw std::runtime_error("not a colour: " + text);
    Engine::Bitmap frame = DrawFrame(call.session).ReadFrame();
    const Engine::Rgba8 bytes = Engine::Rgba8::Of(*colour);
    int top = 0;
    while (top < frame.size.y && IsBand(frame, top, bytes)) ++top;
    // Stops at the rows already counted from the top, so none counts twice: a frame of 100 rows
    // all in the colour gives 100 and 0.
    int bottom = 0;
    while (bottom < frame.size.y - top && IsBand(frame, frame.size.y - 1 - bottom, bytes)) ++bottom;
    call.answer.Set("top", top);
    call.answer.Set("bottom", bottom);
    // The command succeeds only when neither edge has a band.
    if (top > 0 || bottom > 0) {
        throw std::runtime_error(fmt::format("{} rows at the top and {} at the bottom are {}", top, bottom, text));
    }
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages: 25600 resident pages of 4096 bytes make 100 MB. If it cannot be
    // read, the result is 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Picks the value at index size * percent / 100 of the sorted order: with 200 values the 99th
// percentile is index 198, and with 10 the median is index 5, the upper middle one. `values` must
// not be empty and `percent` must be below 100. It is taken by value because nth_element reorders
// it.
template <class T>
T Percentile(std::vector<T> values, std::size_t percent) {
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

double ToThreePlaces(double value) {
    return std::round(value * 1000) / 1000;
}

void Measure(const CommandTable& table, Call call) {
    using Timer = std::chrono::steady_clock;
    const int frames = call.arguments.Integer();
    // The percentiles and the mean below need at least one sample.
    if (frames < 1) throw std::runtime_error("measure at least one frame");
    const bool drawn = call.arguments.Accept("drawn");
    call.arguments.ExpectEnd();
    // Launching, and compiling the shaders, are no part of a frame.
    call.session.GetWorld();
    if (drawn) DrawFrame(call.session);
    const std::function<void()> autopilot = table.makeAutopilot ? table.makeAutopilot(call.session) : nullptr;

    std::vector<double> milliseconds;
    std::vector<int> allocations, drawCalls, triangles;
    for (int frame = 0; frame < frames; ++frame) {
        if (autopilot) autopilot();
        // Counted after the autopilot has decided, so its own work is in neither the allocations
        // nor the time.
        const std::size_t allocatedBefore = AllocationCount();
        const Timer::time_point start = Timer::now();
        call.session.Frame();
        const Engine::RenderStats stats = drawn ? DrawFrame(call.session).Stats() : Engine::RenderStats();
        const Timer::time_point end = Timer::now();
        // The count is read before push_back runs, so growth of these vectors falls between two
        // measurements and is not charged to a frame.
        allocations.push_back(static_cast<int>(AllocationCount() - allocatedBefore));
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        drawCalls.push_back(stats.drawCalls);
        triangles.push_back(stats.triangles);
    }

    call.answer.Set("median_ms", ToThreePlaces(Percentile(milliseconds, 50)));
    call.answer.Set("p99_ms", ToThreePlaces(Percentile(milliseconds, 99)));
    // The 0.0 makes the sum a double; an integer zero would drop the fraction at each addition.
    call.answer.Set("mean_ms", ToThreePlaces(std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / frames));
    call.answer.Set("allocations", Percentile(allocations, 50));
    call.answer.Set("rss_mb", ToThreePlaces(ResidentMegabytes()));
    if (!drawn) return;
    call.answer.Set("draw_calls", Percentile(drawCalls, 50));
    call.answer.Set("triangles", Percentile(triangles, 50));
}

}  // namespace

// The picture is kept by the world, so a relaunched game, which has a new world, gets a new one.
Engine::Renderer& DrawFrame(Session& session) {
    Engine::World& world = session.GetWorld();
    auto* picture = world.FindShared<OffscreenPicture>();
    if (!picture) picture = &world.Provide(std::make_shared<OffscreenPicture>(session.GetOptions()));
    return picture->Draw(world);
}

void AddPictureCommands(CommandTable& table) {
    table.Add("view", SetView);
    table.Add("shot", TakeShot);
    table.Add("bands", FindBands);
    // Holds the table by reference, so the table must stay where it is while its commands can run.
    table.Add("measure", [&table](Call call) { Measure(table, call); });
}

}  // namespace Drive
