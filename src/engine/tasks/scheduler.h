#pragma once

#include <memory>
#include <vector>

#include "engine/base/clock.h"
#include "engine/tasks/waits.h"

namespace Engine {

/// A started task, to ask about, cancel or await. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const { return _life.IsAlive(); }
    /// The task never resumes and its locals are destroyed. One that cancels itself runs on to its next wait.
    void Cancel() const;
    /// Waits until the task has ended in any way.
    auto operator co_await() const {
        return WaitUntil([life = _life] { return !life.IsAlive(); });
    }

private:
    friend class Scheduler;
    explicit TaskHandle(Detail::TaskRoot& root);

    Detail::TaskRoot* _root = nullptr;
    LifeToken _life;
};

/// Runs `task` now, up to its first wait. It ends silently when `owner` or `alsoUntil` dies; an exception is logged.
TaskHandle StartTask(LifeToken owner, Task<> task, LifeToken alsoUntil = LifeToken::Forever());

/// Holds the started tasks and resumes them, in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();

    const Clock& GetClock() const { return _clock; }
    TaskHandle Start(LifeToken owner, Task<> task, LifeToken alsoUntil);
    void Run(TaskPhase phase);
    void CancelAll();

private:
    static void CancelOwnedBy(LifeToken owner);

    const Clock& _clock;
    std::vector<std::unique_ptr<Detail::TaskRoot>> _roots;
};

}  // namespace Engine
