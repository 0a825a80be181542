/*
 * Makes services on request, injects them, ticks them and ends them in reverse order. A request
 * runs through FindService and Serve to Make, which calls the entry's factory and then its
 * injection. Injection asks this container again, so what a service needs is made on the way and
 * enters `_made` before it. Registered instances already have an object, so they skip Make and are
 * neither ticked nor disposed of here.
 */
#include "engine/injection/container.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Engine {

void Resolver::ThrowMissing(const TypeInfo& type, std::string_view asker) {
    throw InjectionError(fmt::format("No service {} is registered; it was asked for by {}", type.name, asker));
}

Container::Container(ContainerBuilder builder, Container* parent) : _parent(parent) {
    // Added last and before the entries are moved out. The latest registration wins, so a request
    // for `Container` finds this one and not the parent.
    builder.RegisterInstance(*this);
    _entries = std::move(builder._entries);
}

Container::~Container() {
    // Every service is told to end while all of them still exist. Only then are they released,
    // latest first, an order that the vector's own destructor does not promise.
    Dispose();
    while (!_made.empty()) _made.pop_back();
}

void Container::MakeEagerServices() {
    for (const auto& entry : _entries) {
        // An earlier service's injection may already have made this one.
        if (entry->isEager && !entry->object) Make(*entry);
    }
}

void Container::Make(Detail::ServiceEntry& entry) {
    // The entry has no object while its factory runs, so only injection may be circular. Two
    // factories that ask for each other would recurse without end.
    Detail::ServiceInstance instance = entry.create(*this);
    entry.object = instance.object;  // Known before it is injected, so that two services may need each other.
    try {
        entry.inject(instance.object, *this);
    } catch (...) {
        // Another service may already point to it: keep it in memory, but neither hand it out nor call it.
        entry.object = nullptr;
        _made.push_back({.ownership = instance.ownership, .tracked = instance.tracked});
        throw;
    }
    _made.push_back(std::move(instance));
}

void* Container::Serve(Detail::ServiceEntry& entry, const TypeInfo& type) {
    // Only the listed faces count: a service registered as one interface is not found by its own
    // type or by another base.
    const auto face = std::ranges::find(entry.faces, &type, &Detail::ServiceEntry::Face::type);
    // Null lets the search go on, so a dead instance uncovers an earlier registration or the
    // parent's.
    if (face == entry.faces.end() || !entry.life.IsAlive()) return nullptr;
    if (!entry.object) Make(entry);
    return face->cast(entry.object);
}

void* Container::FindService(const TypeInfo& type) {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (void* service = Serve(**entry, type)) return service;
    }
    return _parent ? _parent->FindService(type) : nullptr;
}

std::vector<void*> Container::FindServices(const TypeInfo& type) {
    std::vector<void*> services = _parent ? _parent->FindServices(type) : std::vector<void*>();
    for (const auto& entry : _entries) {
        if (void* service = Serve(*entry, type)) services.push_back(service);
    }
    return services;
}

void Container::Inject(Component& component) {
    Fields::InjectFields(component, component.Type().info->name, *this);
    component.Type().inject(component, *this);
}

void Container::Inject(SceneObject& object) {
    const std::vector<Component*> components = object.FindAllInChildren<Component>(Include::Inactive);
    const World::CreationHold hold(components);
    for (Component* component : components) Inject(*component);
}

SceneObject& Container::Instantiate(const Template& source, const Placement& placement) {
    return World::Current().Instantiate(source, placement, [this](SceneObject& object) { Inject(object); });
}

template <class Interface>
void Container::CallEach(Interface* Detail::ServiceInstance::* face, void (Interface::*call)()) {
    // By index: a tick may have another service made.
    for (size_t i = 0; i < _made.size(); ++i) {
        try {
            // The pointer is read before the call, so `_made` may grow and move during it.
            if (Interface* service = _made[i].*face) (service->*call)();
        } catch (const std::exception& error) {
            Log::Error("A service failed: {}", error.what());
        }
    }
}

void Container::Tick() {
    CallEach(&Detail::ServiceInstance::tickable, &ITickable::Tick);
}

void Container::LateTick() {
    CallEach(&Detail::ServiceInstance::lateTickable, &ILateTickable::LateTick);
}

void Container::Dispose() {
    // Set before the work starts, so a service that calls back into Dispose, or the destructor
    // after an explicit call, does nothing more.
    if (std::exchange(_isDisposed, true)) return;
    for (size_t i = _made.size(); i-- > 0;) {
        if (_made[i].tracked) _made[i].tracked->EndTasks();
        try {
            if (_made[i].disposable) _made[i].disposable->Dispose();
        } catch (const std::exception& error) {
            Log::Error("A service failed to end: {}", error.what());
        }
    }
}

}  // namespace Engine
