#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/content/described.h"
#include "engine/injection/resolver.h"
#include "engine/tasks/scheduler.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;
struct Collision;

/// What the engine must know of a component class: which callbacks it wants, so that the others cost nothing.
struct ComponentType {
    const TypeInfo* info;
    void (*inject)(Component& component, Resolver& resolver);
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;
    bool hasOnMoved;
    bool hasContacts;  ///< Overrides one of the trigger or collision callbacks.
};

/// A piece of behaviour on a scene object, which owns it. An exception in a callback is logged and the frame goes on.
class Component : public Described, public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    const ComponentType& Type() const { return *_type; }
    /// Its key in content: the type's name, with "#label" where an object has several.
    const std::string& Key() const { return _key; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// Removes this component at the end of the frame.
    void Destroy();
    /// From the frame's end at which it is destroyed: an `OnDisable` then is part of the teardown.
    bool IsDying() const { return _isDying; }

    /// Runs `task` until this is destroyed, or `until` dies. It goes on while the object is inactive.
    TaskHandle Start(Task<> task, LifeToken until = LifeToken::Forever());
    /// A routine also ends when the object is deactivated, and does not start on an inactive one.
    TaskHandle StartRoutine(Task<> task);
    /// The owner for what `OnEnable` subscribes to or starts: it dies when this is next disabled.
    LifeToken WhileEnabled() const { return _whileEnabled; }

    /// Calls `action`, and logs an exception with this component's place in the scene.
    template <class Action>
    void Guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

    /// Lower values are created, enabled and updated earlier, and destroyed later.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when every field of its scene or template has been read, and before injection. It may throw a
    /// `ContentError`.
    virtual void OnBuilt() {}
    /// Once, when the object is first active. All that are activated together are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    /// The object's world pose changed. It is not called again until the pose has been read, and must only take note.
    virtual void OnMoved() {}
    /// The object or one of its ancestors got another parent. It must only take note.
    virtual void OnParentChanged() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class UpdateList;
    friend class World;

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void LogFailure(const std::exception& error) const;

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::string _key;
    Lifetime _whileEnabled;
    uint8_t _listedIn = 0;  ///< One bit for each update list.
    uint8_t _creationHolds = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isDying = false;
};

namespace Detail {

/// Matches only a callback that no derived class has declared again.
template <class Method>
concept Inherited = std::same_as<Method, void (Component::*)()>;

/// The same for the callbacks of contacts, with a collider or a collision.
template <class Method>
concept InheritedContact =
    std::same_as<Method, void (Component::*)(Collider&)> || std::same_as<Method, void (Component::*)(const Collision&)>;

/// Whether a type declares any of the callbacks of contacts again.
template <class T>
constexpr bool HasContacts() {
    return !requires {
        { &T::OnTriggerEnter } -> InheritedContact;
        { &T::OnTriggerStay } -> InheritedContact;
        { &T::OnTriggerExit } -> InheritedContact;
        { &T::OnCollisionEnter } -> InheritedContact;
        { &T::OnCollisionStay } -> InheritedContact;
        { &T::OnCollisionExit } -> InheritedContact;
    };
}

}  // namespace Detail

template <class T>
inline constexpr ComponentType ComponentTypeOf{
    .info = &TypeOf<T>(),
    .inject = [](Component& component, Resolver& resolver) { InjectInto(static_cast<T&>(component), resolver); },
    .hasFixedUpdate = !requires {{&T::FixedUpdate} -> Detail::Inherited;
}  // namespace Engine
, .hasUpdate = !requires {
    { &T::Update } -> Detail::Inherited;
}, .hasLateUpdate = !requires {
    { &T::LateUpdate } -> Detail::Inherited;
}, .hasOnMoved = !requires {
    { &T::OnMoved } -> Detail::Inherited;
}, .hasContacts = Detail::HasContacts<T>(),
}
;

}  // namespace Engine
