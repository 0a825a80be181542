#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/lifetime.h"

namespace Engine {

class Wait;

namespace Detail {

struct TaskRoot;

/// What the scheduler knows of a coroutine, whatever its result.
struct PromiseBase {
    TaskRoot* root = nullptr;
    PromiseBase* caller = nullptr;
    std::coroutine_handle<> frame;
    LifeToken self = LifeToken::Forever();  ///< The object whose member function this is.
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().Leave();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    void Enter(PromiseBase& from);
    std::coroutine_handle<> Leave() noexcept;
    void SuspendOn(Wait& wait) const;
};

template <class T>
struct ResultPromise : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
};

}  // namespace Detail

/// A flow that spans frames. It does nothing until it is awaited or started, and then runs up to its first wait.
/// Take parameters by value, and write it as a function, never as a lambda that captures.
///
/// When it is a member function of a `Tracked` object, that object's death cancels it, and whoever awaits it too.
/// Work that must go on whatever becomes of its caller is started by its own object, which returns the `TaskHandle`.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::ResultPromise<T> {
        promise_type() = default;
        template <class Self, class... Rest>
            requires requires(Self& object) {
                { object.Token() } -> std::same_as<LifeToken>;
            }
        explicit promise_type(Self& object, Rest&...) {
            this->self = object.Token();
        }

        Task get_return_object() {
            this->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise) _promise->frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _promise->Enter(caller.promise());
        return _promise->frame;
    }

    T await_resume() {
        if (_promise->error) std::rethrow_exception(_promise->error);
        if constexpr (!std::is_void_v<T>) return std::move(*_promise->result);
    }

private:
    friend class Scheduler;
    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

}  // namespace Engine
