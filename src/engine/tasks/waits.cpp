/*
 * Implements timed waits and the waiting for several tasks at once. A `TaskGroup` starts each task
 * separately and lives as a local of the waiting coroutine, so leaving or cancelling that
 * coroutine also ends whatever still runs in the group.
 */
#include "engine/tasks/waits.h"

#include <algorithm>

#include "engine/tasks/scheduler.h"

namespace Engine {
namespace {

/// Tasks that run side by side and end with this.
class TaskGroup {
public:
    explicit TaskGroup(std::vector<Task<>> tasks) {
        for (Task<>& task : tasks) _running.push_back(StartTask(_life, Watch(std::move(task))));
    }

    // The lowest index among the ended, not the earliest to end: if tasks 1 and 2 both ended
    // before the check, it gives 1. With none ended it gives the size.
    size_t FirstEnded() const { return std::ranges::find_if_not(_running, &TaskHandle::IsRunning) - _running.begin(); }
    bool HasAnyEnded() const { return FirstEnded() < _running.size(); }
    bool HaveAllEnded() const { return std::ranges::none_of(_running, &TaskHandle::IsRunning); }

    void ThrowFirstError() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    // Catches the exception so that it reaches the waiting coroutine instead of the scheduler's
    // log; later ones are dropped.
    Task<> Watch(Task<> task) {
        try {
            co_await task;
        } catch (...) {
            if (!_error) _error = std::current_exception();
        }
    }

    std::exception_ptr _error;
    std::vector<TaskHandle> _running;
    // Declared last and so destroyed first: the remaining tasks end while the members they use
    // still exist.
    Lifetime _life;
};

double TimeOn(bool scaledClock) {
    const Clock& clock = Scheduler::Current().GetClock();
    return scaledClock ? clock.Now() : clock.UnscaledNow();
}

}  // namespace

TimedWait::TimedWait(float seconds, bool isScaled)
    : Wait(TaskPhase::Frame),
      _until(TimeOn(isScaled) + seconds),
      _startFrame(Scheduler::Current().GetClock().Frame()),
      _isScaled(isScaled) {}

bool TimedWait::IsOver() {
    constexpr double Rounding = 1e-6;  // Thirty frames of a sixtieth must make half a second.
    // The frame test makes even a delay of 0 begun in frame 7 last until frame 8.
    return Scheduler::Current().GetClock().Frame() > _startFrame && TimeOn(_isScaled) + Rounding >= _until;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    const TaskGroup group(std::move(tasks));
    co_await WaitUntil([&] { return group.HaveAllEnded(); });
    group.ThrowFirstError();
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    const TaskGroup group(std::move(tasks));
    co_await WaitUntil([&] { return group.HasAnyEnded(); });
    group.ThrowFirstError();
    co_return group.FirstEnded();
}

}  // namespace Engine
