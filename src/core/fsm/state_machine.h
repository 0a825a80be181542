#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/type_info.h"

namespace FSMModule {

struct ControlFlags {
    bool CanEnterSameState = false;
};

/// A state of the machine `Machine`.
template <class Machine>
class State {
public:
    Engine::Event<bool> StateChanged;  ///< True on entering, false on leaving; before the state's own work.

    virtual ~State() = default;

    void Enter() {
        StateChanged.Raise(true);
        InternalEnter();
    }

    void Exit() {
        StateChanged.Raise(false);
        InternalExit();
    }

protected:
    virtual void InternalEnter() {}
    virtual void InternalExit() {}
};

/// Base of a machine whose states are named by their types. `Machine` is the derived class, which the set-up calls
/// return so that they can be chained. A change may be made from inside a state or a listener.
template <class Machine>
class StateMachine {
public:
    Engine::Event<> StateChanged;

    virtual ~StateMachine() = default;

    Machine& SetControlFlags(ControlFlags flags) {
        _controlFlags = flags;
        return static_cast<Machine&>(*this);
    }

    template <class TState, class... Args>
    Machine& AddState(Args&&... args) {
        if (TryGetState<TState>()) throw std::invalid_argument(SimpleName<TState>() + " is already registered");
        _states.push_back({&Engine::TypeOf<TState>(), std::make_unique<TState>(std::forward<Args>(args)...)});
        return static_cast<Machine&>(*this);
    }

    template <class TState>
    void SetDefaultState() {
        _defaultState = &GetState<TState>();
    }

    template <class TState>
    void EnterIn() {
        if (!IsIn<TState>()) {
            _previousState = _currentState;
        } else if (!_controlFlags.CanEnterSameState) {
            return;
        }
        ChangeTo(GetState<TState>());
    }

    /// This and the next leave the previous state as it is.
    void EnterInPreviousState() {
        if (!_previousState && !_defaultState)
            throw std::logic_error("It is impossible to revert to the previous state.");
        ChangeTo(_previousState ? *_previousState : *_defaultState);
    }

    void EnterInDefaultState() {
        if (!_defaultState) throw std::logic_error("It is impossible to revert to the default state.");
        ChangeTo(*_defaultState);
    }

    /// Leaves the current state, which stays on record.
    void Dispose() {
        if (_currentState) _currentState->Exit();
        InternalDispose();
    }

    ControlFlags GetControlFlags() const { return _controlFlags; }
    /// Null before the first change.
    State<Machine>* CurrentState() const { return _currentState; }
    State<Machine>* PreviousState() const { return _previousState; }
    template <class TState>
    bool IsIn() const {
        return _currentState && _currentState == TryGetState<TState>();
    }
    template <class TState>
    bool WasIn() const {
        return _previousState && _previousState == TryGetState<TState>();
    }

    template <class TState>
    void AddListenerTo(Engine::LifeToken owner, std::function<void(bool)> listener) {
        GetState<TState>().StateChanged.Subscribe(owner, std::move(listener));
    }
    template <class TState>
    void RemoveListenerTo(Engine::LifeToken owner) {
        GetState<TState>().StateChanged.Unsubscribe(owner);
    }

    template <class TState>
    TState* TryGetState() const {
        const auto entry = std::ranges::find(_states, &Engine::TypeOf<TState>(), &Entry::type);
        return entry != _states.end() ? static_cast<TState*>(entry->state.get()) : nullptr;
    }

protected:
    Engine::Event<> InternalStateChanged;  ///< Just before `StateChanged`.

    virtual void InternalDispose() {}

private:
    struct Entry {
        const Engine::TypeInfo* type;
        std::unique_ptr<State<Machine>> state;
    };

    template <class TState>
    static std::string SimpleName() {
        const std::string_view name = Engine::TypeOf<TState>().name;
        return std::string(name.substr(name.rfind(':') + 1));
    }

    template <class TState>
    TState& GetState() const {
        if (TState* state = TryGetState<TState>()) return *state;
        throw std::invalid_argument(SimpleName<TState>() + " is not registered");
    }

    void ChangeTo(State<Machine>& state) {
        if (_currentState) _currentState->Exit();
        _currentState = &state;
        state.Enter();
        InternalStateChanged.Raise();
        StateChanged.Raise();
    }

    std::vector<Entry> _states;
    State<Machine>* _defaultState = nullptr;
    State<Machine>* _previousState = nullptr;
    State<Machine>* _currentState = nullptr;
    ControlFlags _controlFlags;
};

}  // namespace FSMModule
