#pragma once

#include <cstdint>
#include <vector>

#include "engine/tasks/task.h"

namespace Engine {

/// The points of a frame at which tasks resume.
enum class TaskPhase { FixedStep, Frame, EndOfUpdate, EndOfFrame };

/// What a task awaits: the next coming of a phase, and in derived classes a condition too. Waiting allocates nothing.
class Wait {
public:
    explicit Wait(TaskPhase phase) : _phase(phase) {}
    virtual ~Wait() = default;

    TaskPhase Phase() const { return _phase; }
    virtual bool IsOver() { return true; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().SuspendOn(*this);
    }
    void await_resume() const {}

private:
    TaskPhase _phase;
};

/// Ends in a later frame, once a clock has reached a time.
class [[nodiscard]] TimedWait final : public Wait {
public:
    TimedWait(float seconds, bool isScaled);
    bool IsOver() override;

private:
    double _until;
    int64_t _startFrame;
    bool _isScaled;
};

/// Scaled game time; it always lasts until the next frame at least.
inline TimedWait Delay(float seconds) {
    return {seconds, true};
}
inline TimedWait DelayUnscaled(float seconds) {
    return {seconds, false};
}
/// Resumes before the next frame's updates.
inline TimedWait NextFrame() {
    return {0, false};
}
[[nodiscard]] inline Wait NextFixedStep() {
    return Wait(TaskPhase::FixedStep);
}
/// Resumes after the updates and before the late updates.
[[nodiscard]] inline Wait EndOfUpdate() {
    return Wait(TaskPhase::EndOfUpdate);
}
/// Resumes after the late updates.
[[nodiscard]] inline Wait EndOfFrame() {
    return Wait(TaskPhase::EndOfFrame);
}

/// Tests the condition at once, and then once a frame.
template <class Condition>
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : Wait(TaskPhase::Frame), _condition(std::move(condition)) {}

    bool IsOver() override { return _condition(); }
    bool await_ready() { return _condition(); }

private:
    Condition _condition;
};

/// Runs the tasks side by side until all have ended. The first exception among them is thrown on.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Runs the tasks side by side until one ends, cancels the others and gives its index.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

namespace Detail {

inline Task<> AsTask(Task<> task) {
    return task;
}
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    co_await awaitable;
}

template <class... Awaitables>
std::vector<Task<>> AsTasks(Awaitables... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(AsTask(std::move(awaitables))), ...);
    return tasks;
}

}  // namespace Detail

/// For any mix of tasks, handles and waits: `co_await WhenAny(WaitUntil(isReady), Delay(10))`.
template <class First, class Second, class... Rest>
Task<size_t> WhenAny(First first, Second second, Rest... rest) {
    return WhenAny(Detail::AsTasks(std::move(first), std::move(second), std::move(rest)...));
}
template <class First, class Second, class... Rest>
Task<> WhenAll(First first, Second second, Rest... rest) {
    return WhenAll(Detail::AsTasks(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace Engine
