#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/game.h"

namespace Engine {
class Node;
}

namespace MOSSGATE::StrideKit {

class Entity;
struct StateEntry;

/// One way of moving. Each character has an instance of its own; derive from `EntityState<T>`.
class EntityStateBase : public Described {
public:
    Event<> onEnter;
    Event<> onExit;

    /// The class's name without its namespace: "WalkPlayerState".
    const std::string& Name() const { return m_name; }
    float timeSinceEntered() const { return m_timeSinceEntered; }

    /// True for exactly these classes, not for those derived from them.
    template <class... States>
    bool Is() const {
        return ((typeid(*this) == typeid(States)) || ...);
    }

private:
    friend class EntityStateManager;
    friend void ReadField(const Node& node, StateEntry& entry);

    virtual bool Suits(const Entity& entity) const = 0;
    virtual void Enter(Entity& entity) = 0;
    virtual void Exit(Entity& entity) = 0;
    virtual void Step(Entity& entity) = 0;
    virtual void Contact(Entity& entity, Collider& other) = 0;

    std::string m_name;
    float m_timeSinceEntered = 0;
};

/// A state of the entity class `T`. Register it like a component, and name it in the manager's "states".
/// A step goes on after a change of state, and the last change of a step wins.
template <class T>
class EntityState : public EntityStateBase {
protected:
    virtual void OnEnter(T& /*entity*/) {}
    virtual void OnExit(T& /*entity*/) {}
    virtual void OnStep(T& entity) = 0;
    virtual void OnContact(T& /*entity*/, Collider& /*other*/) {}

private:
    bool Suits(const Entity& entity) const final { return dynamic_cast<const T*>(&entity) != nullptr; }
    void Enter(Entity& entity) final { OnEnter(static_cast<T&>(entity)); }
    void Exit(Entity& entity) final { OnExit(static_cast<T&>(entity)); }
    void Step(Entity& entity) final { OnStep(static_cast<T&>(entity)); }
    void Contact(Entity& entity, Collider& other) final { OnContact(static_cast<T&>(entity), other); }
};

/// A state that content gives by its class's name.
struct StateEntry {
    std::unique_ptr<EntityStateBase> state;
};
void ReadField(const Node& node, StateEntry& entry);

struct EntityStateManagerEvents {
    Event<> onChange;
    Event<const EntityStateBase&> onEnter;
    Event<const EntityStateBase&> onExit;

    void Describe(Fields& fields);
};

/// Holds a character's states and runs the current one. It has none until it starts; it then takes the first of its
/// list without entering it. While the time scale is 0 nothing steps, and a change is lost.
class EntityStateManager : public Component {
public:
    EntityStateManagerEvents events;

    void Describe(Fields& fields) override;
    void OnStart() override;

    EntityStateBase* current() const { return m_current; }
    EntityStateBase* last() const { return m_last; }
    /// Places in the list; -1 for none.
    int index() const { return IndexOf(m_current); }
    int lastIndex() const { return IndexOf(m_last); }

    /// Each does nothing for a state that is not in the list. A change to the current state enters it anew.
    void Change(EntityStateBase* to);
    void Change(int to);
    template <class State>
    void Change() {
        Change(FindState(typeid(State)));
    }

    template <class... States>
    bool IsCurrentOfType() const {
        return m_current && m_current->Is<States...>();
    }
    template <class State>
    bool ContainsStateOfType() const {
        return FindState(typeid(State)) != nullptr;
    }

    void Step();
    void OnContact(Collider& other);

private:
    EntityStateBase* FindState(const std::type_info& type) const;
    int IndexOf(const EntityStateBase* state) const;
    bool IsRunning() const { return m_current && Time().Scale() > 0; }

    std::vector<StateEntry> m_list;
    EntityStateBase* m_current = nullptr;
    EntityStateBase* m_last = nullptr;
    Ref<Entity> m_entity;
};

/// Raises its events when the character that it belongs to enters or leaves one of the named states.
class EntityStateManagerListener : public Component {
public:
    Event<> onEnter;
    Event<> onExit;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::vector<std::string> states;
    Ref<EntityStateManager> m_manager;  ///< By default the nearest above.
};

}  // namespace MOSSGATE::StrideKit
