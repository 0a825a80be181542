/*
 * Ties a container to the life of a component: Build configures it, hooks it to the frame and
 * injects the scene, and OnDestroy disposes of its services. Shared refs remember the last root
 * and scene scopes built, which is how a scene's scope finds its parent. GetContainer may only be
 * called after Build.
 */
#include "engine/injection/lifetime_scope.h"

namespace Engine {
namespace {

struct BuiltScopes {
    Ref<LifetimeScope> root;
    Ref<LifetimeScope> scene;
};

}  // namespace

LifetimeScope* LifetimeScope::Current() {
    const BuiltScopes& scopes = Shared<BuiltScopes>();
    return scopes.scene ? scopes.scene.Get() : scopes.root.Get();
}

void LifetimeScope::OnCreate() {
    if (!IsRoot()) Build();
}

void LifetimeScope::OnStart() {
    if (IsRoot()) Build();
}

void LifetimeScope::OnDestroy() {
    // A scope destroyed before its Build has no container.
    if (_container) _container->Dispose();
}

void LifetimeScope::Build() {
    ContainerBuilder builder;
    Guarded([&] { Configure(builder); });  // After a failure the scene runs with what was registered so far.

    BuiltScopes& scopes = Shared<BuiltScopes>();
    // Without a built root scope the parent is null, and requests end at this container.
    Container* parent = !IsRoot() && scopes.root ? &scopes.root->GetContainer() : nullptr;
    _container = std::make_unique<Container>(std::move(builder), parent);
    (IsRoot() ? scopes.root : scopes.scene) = this;
    if (IsRoot()) Object().KeepAcrossScenes();

    World::Current().Hooks.OnUpdated.Subscribe(this, [this] { _container->Tick(); });
    World::Current().Hooks.OnLateUpdated.Subscribe(this, [this] { _container->LateTick(); });
    Guarded([this] { _container->MakeEagerServices(); });
    InjectScene();
}

void LifetimeScope::InjectScene() {
    std::vector<Component*> components = World::Current().FindAll<Component>(Include::Inactive);
    // Objects kept across scenes outlive this container, so they must not receive services that
    // end with the scene.
    if (!IsRoot())
        std::erase_if(components, [](const Component* component) { return component->Object().IsKeptAcrossScenes(); });

    const World::CreationHold hold(components);
    // Guarded one by one, so that a component that fails does not keep the rest from being
    // injected.
    for (Component* component : components) component->Guarded([&] { _container->Inject(*component); });
}

}  // namespace Engine
