/*
 * Moves a component through its states: created once, then running or not as its flag and its
 * object's activity allow. A component must be created before it can be enabled, and destruction
 * is only queued with the world.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Without an object the flag is merely stored; `Attach` applies it later.
    if (_object) EnableOrDisableIfDue();
}

void Component::Destroy() {
    World::Current()._doomedComponents.emplace_back(this);
}

TaskHandle Component::Start(Task<> task, LifeToken until) {
    return StartTask(this, std::move(task), until);
}

TaskHandle Component::StartRoutine(Task<> task) {
    return Start(std::move(task), _object->WhileActive());
}

void Component::CreateIfDue() {
    if (_isCreated || _isDying || _creationHolds > 0 || !_object->IsActiveInHierarchy()) return;
    _isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _isCreated && _isEnabled && !_isDying && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    // Recorded before the callbacks, so that an `OnEnable` that calls `SetEnabled(false)` finds a
    // running component and disables it at once.
    _isRunning = shouldRun;
    if (shouldRun) {
        World::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        _whileEnabled.Reset();
        Guarded([this] { OnDisable(); });
    }
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{} on {}: {}", _type->info->name, _object->Path(), error.what());
}

}  // namespace Engine
