#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/engine.h"

namespace Engine {

/// A world on the shipped and the test content, with the engine's types and no scene. A test adds the types it needs
/// to `registry`. It fails if an error is logged that it does not take.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1 / 60.0F;

    WorldTest();
    ~WorldTest() override;

    /// Instantiates a template written in the test.
    SceneObject& Make(const std::string& json, const Placement& placement = {});
    /// Replaces the running scene with one whose root objects are the JSON list `objects`.
    void PlayScene(const std::string& objects, const std::string& name = "Test");
    void Step(int frames = 1);
    void Run(float seconds);
    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

private:
    std::string _errors;
    Log::Listener _listener;

protected:
    Registry registry;
    World world;
};

}  // namespace Engine
