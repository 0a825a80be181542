#pragma once

#include "engine/injection/container.h"

namespace Engine {

/// Builds a container and injects its scene with it. A scene's scope does so before the scene's other components are
/// created, as a child of the root scope. The root scope does so at its start step, and then outlives every scene.
class LifetimeScope : public Component {
public:
    /// The loaded scene's scope, else the root scope, else null.
    static LifetimeScope* Current();

    Container& GetContainer() const { return *_container; }
    virtual bool IsRoot() const { return false; }

    int ExecutionOrder() const override { return -5000; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;

private:
    void Build();
    void InjectScene();

    std::unique_ptr<Container> _container;
};

}  // namespace Engine
