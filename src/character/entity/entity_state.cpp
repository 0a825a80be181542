/*
 * Builds a character's states from their names in content, runs the current one and tells
 * listeners of changes. Steps and contacts go through the manager to the current state, which may
 * call Change from within them.
 */
#include "character/entity/entity_state.h"

#include "character/entity/entity.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace MOSSGATE::StrideKit {

// The name is what follows the last dot or colon, so "A::B.WalkState" gives "WalkState". Without
// either, npos + 1 wraps to 0 and the whole text is kept.
void ReadField(const Node& node, StateEntry& entry) {
    const std::string fullName = node.AsString();
    const std::string name = fullName.substr(fullName.find_last_of(".:") + 1);
    const Registry::Entry* type = GetContent().Types().Find(name);
    std::unique_ptr<Described> made = type ? type->create() : nullptr;
    // An unknown name leaves a null pointer, which the cast passes on, so this one test covers
    // both failures.
    if (!dynamic_cast<EntityStateBase*>(made.get())) node.Fail(fmt::format("\"{}\" is no state", fullName));
    entry.state.reset(static_cast<EntityStateBase*>(made.release()));
    entry.state->m_name = name;
}

void EntityStateManagerEvents::Describe(Fields& fields) {
    fields("onChange", onChange);
    fields("onEnter", onEnter);
    fields("onExit", onExit);
}

void EntityStateManager::Describe(Fields& fields) {
    fields.Required("states", m_list);
    fields("events", events);
}

void EntityStateManager::OnStart() {
    m_entity = Object().Get<Entity>();
    // EntityState casts the entity to its own class unchecked, so a mismatch has to be stopped
    // here.
    for (const auto& [state] : m_list) {
        if (!state->Suits(*m_entity)) throw ContentError(state->Name() + " is a state of another kind of entity");
    }
    if (!m_list.empty()) m_current = m_list.front().state.get();
}

void EntityStateManager::Change(EntityStateBase* to) {
    if (!to || !IsRunning()) return;
    EntityStateBase& from = *m_current;
    from.onExit.Raise();
    from.Exit(*m_entity);
    events.onExit.Raise(from);
    m_last = &from;

    // Set before entering, so that a state may call Change from its own Enter. If B does so on
    // entry to go to C, m_last ends as B.
    m_current = to;
    to->m_timeSinceEntered = 0;
    to->onEnter.Raise();
    to->Enter(*m_entity);
    // Entering may have changed the state again.
    events.onEnter.Raise(*m_current);
    events.onChange.Raise();
}

void EntityStateManager::Change(int to) {
    if (to >= 0 && to < std::ssize(m_list)) Change(m_list[to].state.get());
}

void EntityStateManager::Step() {
    if (!IsRunning()) return;
    m_current->Step(*m_entity);
    // After a change during the step this adds to the new state's time, which is thus one frame
    // old at its first step.
    m_current->m_timeSinceEntered += Time().Delta();
}

void EntityStateManager::OnContact(Collider& other) {
    if (IsRunning()) m_current->Contact(*m_entity, other);
}

// Matches the exact class; of two entries with the same class the first is found.
EntityStateBase* EntityStateManager::FindState(const std::type_info& type) const {
    for (const StateEntry& entry : m_list) {
        EntityStateBase& state = *entry.state;
        if (typeid(state) == type) return &state;
    }
    return nullptr;
}

int EntityStateManager::IndexOf(const EntityStateBase* state) const {
    const auto found = std::ranges::find(m_list, state, [](const StateEntry& entry) { return entry.state.get(); });
    return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
}

void EntityStateManagerListener::Describe(Fields& fields) {
    fields("states", states);
    fields("m_manager", m_manager);
    fields("onEnter", onEnter);
    fields("onExit", onExit);
}

void EntityStateManagerListener::OnStart() {
    if (!m_manager) m_manager = Object().FindInParents<EntityStateManager>();
    // The captured event is a member of this component, so the reference stays good after OnStart
    // returns.
    const auto forwardTo = [this](Event<>& event) {
        return [this, &event](const EntityStateBase& state) {
            if (std::ranges::find(states, state.Name()) != states.end()) event.Raise();
        };
    };
    m_manager->events.onEnter.Subscribe(this, forwardTo(onEnter));
    m_manager->events.onExit.Subscribe(this, forwardTo(onExit));
}

}  // namespace MOSSGATE::StrideKit
