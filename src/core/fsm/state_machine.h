#pragma once

#include <algorithm>
#include <any>
#include <concepts>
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

    /// Arguments for every state added from now on without arguments of its own. They are held by reference,
    /// so they must outlive the `AddState` calls that use them.
    template <class... Args>
    Machine& SetStateInstanceParameters(Args&... args) {
        _initParams = {std::any(&args)...};
        return static_cast<Machine&>(*this);
    }

    Machine& ResetStateInstanceParameters() {
        _initParams.clear();
        return static_cast<Machine&>(*this);
    }

    /// Builds a state from `args`, or from the shared arguments when there are none; the constructor that takes
    /// those arguments is chosen by their types, and throws if none does.
    template <class TState, class... Args>
    Machine& AddState(Args&&... args) {
        if constexpr (sizeof...(Args) > 0) {
            return AddState<TState>(std::make_unique<TState>(std::forward<Args>(args)...));
        } else {
            return AddState<TState>(MakeFromShared<TState>());
        }
    }

    /// Registers a state that was built elsewhere.
    template <class TState>
    Machine& AddState(std::unique_ptr<TState> state) {
        if (TryGetState<TState>()) throw std::invalid_argument(SimpleName<TState>() + " is already registered");
        _states.push_back({&Engine::TypeOf<TState>(), std::move(state)});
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

    /// One shared argument: it turns into whichever reference a constructor asks for, if it holds that type.
    /// States themselves are left out, or their deleted copy constructors would make every choice ambiguous.
    class SharedArgument {
    public:
        explicit SharedArgument(const std::any& value) : _value(value) {}

        template <class T>
            requires(!std::derived_from<std::remove_cv_t<T>, State<Machine>>)
        operator T&() const {  // NOLINT(google-explicit-constructor): it stands for an argument of any type.
            using Plain = std::remove_cv_t<T>;
            if (auto* const* pointer = std::any_cast<Plain*>(&_value)) return **pointer;
            if constexpr (std::is_const_v<T>) {
                if (auto* const* pointer = std::any_cast<const Plain*>(&_value)) return **pointer;
            }
            throw std::invalid_argument("A shared state argument is not of the type that the constructor takes");
        }

    private:
        const std::any& _value;
    };

    template <class TState>
    std::unique_ptr<TState> MakeFromShared() const {
        switch (_initParams.size()) {
            case 0: return MakeFrom<TState>(std::make_index_sequence<0>());
            case 1: return MakeFrom<TState>(std::make_index_sequence<1>());
            case 2: return MakeFrom<TState>(std::make_index_sequence<2>());
            case 3: return MakeFrom<TState>(std::make_index_sequence<3>());
            default: return MakeFrom<TState>(std::make_index_sequence<4>());
        }
    }

    template <class TState, size_t... Index>
    std::unique_ptr<TState> MakeFrom(std::index_sequence<Index...>) const {
        if constexpr (std::is_constructible_v<TState, decltype((void)Index, std::declval<SharedArgument>())...>) {
            if (sizeof...(Index) == _initParams.size())
                return std::make_unique<TState>(SharedArgument(_initParams[Index])...);
        }
        throw std::invalid_argument(SimpleName<TState>() + " has no constructor for " +
                                    std::to_string(_initParams.size()) + " shared arguments");
    }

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
    std::vector<std::any> _initParams;  ///< Each a pointer to a shared argument.
    State<Machine>* _defaultState = nullptr;
    State<Machine>* _previousState = nullptr;
    State<Machine>* _currentState = nullptr;
    ControlFlags _controlFlags;
};

}  // namespace FSMModule
