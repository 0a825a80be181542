#pragma once

#include "engine/base/ref.h"
#include "engine/injection/container_builder.h"
#include "engine/scene/world.h"

namespace Engine {

/// The services of one scope. What it lacks it asks of its parent. It resolves itself as `Container`.
class Container final : public Resolver, public Tracked {
public:
    explicit Container(ContainerBuilder builder, Container* parent = nullptr);
    ~Container() override;

    /// Makes the ticking services, in the order of their registration.
    void MakeEagerServices();
    /// Injects every component on and below `object`, active or not. Throws at the first failure.
    void Inject(SceneObject& object);
    void Inject(Component& component);
    /// Instantiates a template and injects it before any of its components is created.
    SceneObject& Instantiate(const Template& source, const Placement& placement = {});

    void Tick();
    void LateTick();
    void Dispose();

    void* FindService(const TypeInfo& type) override;
    std::vector<void*> FindServices(const TypeInfo& type) override;

private:
    void* Serve(Detail::ServiceEntry& entry, const TypeInfo& type);
    void Make(Detail::ServiceEntry& entry);
    template <class Interface>
    void CallEach(Interface* Detail::ServiceInstance::* face, void (Interface::*call)());

    std::vector<std::unique_ptr<Detail::ServiceEntry>> _entries;
    std::vector<Detail::ServiceInstance> _made;  ///< Each after the services that it was injected with.
    Ref<Container> _parent;
    bool _isDisposed = false;
};

}  // namespace Engine
