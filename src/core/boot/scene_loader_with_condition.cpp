/*
 * Holds the boot until the services are ready, then loads the next scene. Injection supplies the
 * conditions and starts Boot, which after a short delay initialises them and polls until all are
 * ready or the time limit runs out. A condition that is still not ready is only logged, and the
 * load goes ahead. Status reports raise the event that tells listeners to read Completeness again.
 */
#include "core/boot/scene_loader_with_condition.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/extensions/flag_text.h"
#include "core/transitions/asset_scene_loader.h"
#include "engine/content/fields.h"

namespace Cragspire::Shop {
namespace {

using Scene::ILoadCondition;

constexpr float BootStartDelay = 1;
constexpr float BootEndDelay = 0.2F;

// Keeps what follows the last colon, so A::B gives B; without a colon, npos plus 1 wraps to 0 and
// the whole name stays.
std::string ClassNameOf(const ILoadCondition& condition) {
    const char* mangled = typeid(condition).name();
    // __cxa_demangle allocates with malloc, hence std::free; it returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    return name.substr(name.rfind(':') + 1);
}

/// Without the scene that the boot leads to there is no way on, so the game ends rather than stay on its loading
/// screen.
Task<> LoadOrQuit(SceneRef scene) {
    try {
        co_await SceneLoader::AssetSceneLoader::LoadScene(std::move(scene));
    } catch (const std::exception& error) {
        Log::Error("The game cannot start: {}", error.what());
        World::Current().RequestQuit(1);
    }
}

}  // namespace

void SceneLoaderWithCondition::Describe(Fields& fields) {
    fields("_skipCondition", _skipCondition);
    fields.Required("_sceneReference", _sceneReference);
    fields("_timeLimit", _timeLimit);
}

void SceneLoaderWithCondition::Construct(const std::vector<ILoadCondition*>& conditions) {
    _conditions = conditions;
    Start(Boot());
}

float SceneLoaderWithCondition::Completeness() const {
    if (!_conditions) return 0;
    if (_conditions->empty()) return 1;
    // Three ready out of four give 3 / 5, and all four give 0.8.
    return static_cast<float>(std::ranges::count_if(*_conditions, &ILoadCondition::IsInit)) /
           static_cast<float>(_conditions->size() + 1);
}

Task<> SceneLoaderWithCondition::Boot() {
    if (!_skipCondition) {
        co_await Delay(BootStartDelay);
        if (!_conditions->empty()) co_await WaitForConditions();
    }
    // The load outlives this scene, and so it runs on the world.
    StartTask(World::Current(), LoadOrQuit(_sceneReference));
}

Task<> SceneLoaderWithCondition::WaitForConditions() {
    const std::vector<ILoadCondition*>& conditions = *_conditions;
    for (ILoadCondition* condition : conditions) Guarded([condition] { condition->Init(); });
    ReportStatus();
    // A condition that became ready within Init is already covered by the report above, so it
    // needs no event.
    for (ILoadCondition* condition : conditions) condition->OnObjectInit.Subscribe(this, [this] { ReportStatus(); });

    for (float waited = 0; waited < _timeLimit && !std::ranges::all_of(conditions, &ILoadCondition::IsInit);) {
        co_await NextFrame();
        // One condition waiting for the player stops the clock for all; unscaled time keeps it
        // running even when game time is stopped.
        if (std::ranges::none_of(conditions, &ILoadCondition::IsWaitingForPlayer)) waited += Time().UnscaledDelta();
    }
    for (const ILoadCondition* condition : conditions) {
        if (!condition->IsInit())
            Log::Warning("{} is not ready after {} s; going on without it", ClassNameOf(*condition), _timeLimit);
    }
    co_await Delay(BootEndDelay);
}

void SceneLoaderWithCondition::ReportStatus() const {
    for (const ILoadCondition* condition : *_conditions) {
        Log::Info("Checking {}", ClassNameOf(*condition));
        Log::Info("Status {}", FlagText(condition->IsInit()));
    }
    OnCompletenessUpdate.Raise();
}

}  // namespace Cragspire::Shop
