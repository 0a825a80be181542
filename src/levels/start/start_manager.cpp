/*
 * Runs the level's start steps in sequence after a delay, and goes back to the main menu if one
 * throws. The steps come from content or from a search of the scene, and `IsDone` turns true only
 * when the whole list has run.
 */
#include "levels/start/start_manager.h"

#include "core/transitions/transition_manager.h"
#include "engine/content/fields.h"
#include "levels/main_menu.h"

namespace Cragspire::Levels {

void StartManager::Describe(Fields& fields) {
    fields("_orders", _orders);
    fields("_findOrders", _findOrders);
    fields.Operation("FindOrders", this, &StartManager::FindOrders);
}

void StartManager::Construct() {
    if (_findOrders) FindOrders();
    Start(WaitAndRun());
}

void StartManager::FindOrders() {
    std::vector<ILevelOrder*> found = World::Current().FindAll<ILevelOrder>();
    // Stable, so steps of equal `Order` keep their place in the scene. The resource loader's -1
    // puts it before a step of order 0.
    std::ranges::stable_sort(found, {}, &ILevelOrder::Order);
    _orders.assign(found.begin(), found.end());
}

Task<> StartManager::WaitAndRun() {
    co_await Delay(1);
    _run.Cancel();
    _run = Start(InitAll());
}

Task<> StartManager::InitAll() {
    try {
        // Walks a copy, because `FindOrders` may replace the list while a step is awaited. A step
        // whose object is gone by its turn is skipped.
        for (const Ref<ILevelOrder>& step : std::vector(_orders)) {
            if (step) co_await step->Init();
        }
        _isDone = true;
    } catch (const std::exception& error) {
        Log::Error("The level {} failed to start: {}", World::Current().SceneName(), error.what());
        // Started as a task of its own because a catch block cannot contain `co_await`. It is not
        // held in `_run`, so `OnDisable` does not cancel it.
        Start(Abandon());
    }
}

/// A level that is half started cannot be played or left, and its overlay would stay up for ever.
Task<> StartManager::Abandon() {
    const auto transitions = SceneLoader::TransitionManager::Instance();
    if (!transitions) co_return;
    co_await transitions->Finish();
    // The finishing transition must be over before the next is asked for.
    co_await WaitUntil([&] { return !transitions->IsBusy(); });
    transitions->Transition(SceneRef(MainMenuScene));
}

}  // namespace Cragspire::Levels
