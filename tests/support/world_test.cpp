/*
 * Builds a bare world on the engine's types, lets a test fill it from JSON and steps it by fixed
 * frames. Logged errors are collected and must have been taken by the end of the test.
 */
#include "tests/support/world_test.h"

#include "engine/register_engine.h"

namespace Engine {

// The world is built from the registry, which is therefore declared ahead of it; the engine's
// types are added only afterwards, in the body.
WorldTest::WorldTest()
    : _listener([this](Log::Severity severity, std::string_view text) {
          if (severity == Log::Severity::Error) _errors.append(text).append("\n");
      }),
      world(registry, {.contentFolders = {"content", "tests/content"}, .wallStart = 1.8e9}) {
    Log::SetThreshold(Log::Severity::Info);
    RegisterEngine(registry);
}

WorldTest::~WorldTest() {
    // Quits before the check so that errors from the shutdown are included.
    world.Quit();
    EXPECT_EQ(_errors, "");
}

SceneObject& WorldTest::Make(const std::string& json, const Placement& placement) {
    world.GetContent().AddFile("made.json", json);
    return world.Instantiate(Template("made"), placement);
}

void WorldTest::PlayScene(const std::string& objects, const std::string& name) {
    world.GetContent().AddFile("scenes/" + name + ".json", R"({"children":)" + objects + "}");
    world.ActivateScene(world.BuildScene(name));
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world.Step(FrameTime);
}

void WorldTest::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

std::string WorldTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace Engine
