#pragma once

#include "engine/injection/lifetime_scope.h"
#include "tools/drive/session.h"

namespace Drive {

/// Runs until the main menu is ready, tapping through the first launch's prompts.
void Boot(Session& session);

/// A service of the running scene's scope or of the root scope, or null.
template <class T>
T* FindService(Session& session) {
    session.GetWorld();
    const Engine::LifetimeScope* scope = Engine::LifetimeScope::Current();
    return scope ? scope->GetContainer().TryResolve<T>() : nullptr;
}

}  // namespace Drive
