/*
 * Keeps each started task as a `TaskRoot`, which owns the outermost coroutine and tracks the
 * innermost one of the chain awaiting each other. `Run` goes through the roots once per phase and
 * resumes the innermost coroutine when its wait belongs to that phase and is over. A task ends by
 * finishing, by being cancelled or by losing an owner. Its frame is then freed as soon as it is
 * not executing, while the root itself stays in the list until the end of the frame.
 */
#include "engine/tasks/scheduler.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace Engine {
namespace {

Scheduler* currentScheduler = nullptr;

void LogTaskFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("A task failed: {}", error.what());
    }
}

}  // namespace

/// A started task with the chain of tasks that it awaits. It is alive until it finishes or is cancelled.
struct Detail::TaskRoot : Tracked {
    std::optional<Task<>> task;
    PromiseBase* outermost = nullptr;
    // The coroutine that a resume continues; its callers are suspended until it returns.
    PromiseBase* innermost = nullptr;
    Wait* wait = nullptr;
    LifeToken owner;
    LifeToken alsoUntil;
    bool isExecuting = false;
    bool isEnded = false;

    // Covers the object behind every coroutine in the chain as well as the two owners given at the
    // start, so the death of an awaited task's object also ends the tasks awaiting it.
    template <class Test>
    bool AnyOwner(Test test) const {
        for (const PromiseBase* promise = innermost; promise; promise = promise->caller) {
            if (test(promise->self)) return true;
        }
        return test(owner) || test(alsoUntil);
    }

    bool HasLostAnOwner() const {
        return AnyOwner([](LifeToken life) { return !life.IsAlive(); });
    }

    void Resume() {
        isExecuting = true;
        innermost->frame.resume();
        isExecuting = false;
        if (outermost->error) LogTaskFailure(outermost->error);
        // `isEnded` is already set if the task was cancelled while it ran; that `End` had to leave
        // the frame, and this one frees it.
        if (isEnded || outermost->frame.done()) End();
    }

    void ResumeIfDue(TaskPhase phase) {
        if (isEnded || wait->Phase() != phase) return;
        if (HasLostAnOwner()) return End();
        try {
            isExecuting = true;  // The condition lives in the frame, and may cancel it.
            if (wait->IsOver() && !isEnded) return Resume();
        } catch (const std::exception&) {
            // A condition that throws ends the task; the exception is logged and not passed into
            // the coroutine.
            LogTaskFailure(std::current_exception());
            isEnded = true;
        }
        isExecuting = false;
        if (isEnded) End();
    }

    void End() {
        isEnded = true;
        Expire();
        // An executing frame must not be destroyed, so that is left to the `End` that follows its
        // suspension. The exchange empties `task` first, so a local's destructor that leads back
        // here finds nothing to free.
        if (!isExecuting) std::exchange(task, std::nullopt);
    }
};

void Detail::PromiseBase::Enter(PromiseBase& from) {
    caller = &from;
    root = from.root;
    root->innermost = this;
    self.MarkAsTaskOwner();
}

// Gives the coroutine to run after this one has finished: its caller, or for the outermost a
// no-op, which returns control to `TaskRoot::Resume`.
std::coroutine_handle<> Detail::PromiseBase::Leave() noexcept {
    if (!caller) return std::noop_coroutine();
    root->innermost = caller;
    return caller->frame;
}

void Detail::PromiseBase::SuspendOn(Wait& wait) const {
    root->wait = &wait;
}

TaskHandle::TaskHandle(Detail::TaskRoot& root) : _root(&root), _life(root) {}

void TaskHandle::Cancel() const {
    // The test comes first because `_root` may dangle once the task has ended and been swept.
    if (IsRunning()) _root->End();
}

TaskHandle StartTask(LifeToken owner, Task<> task, LifeToken alsoUntil) {
    return Scheduler::Current().Start(owner, std::move(task), alsoUntil);
}

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {
    if (currentScheduler) throw std::logic_error("Only one world can exist at a time");
    currentScheduler = this;
    LifeToken::taskEnder = &CancelOwnedBy;
}

Scheduler::~Scheduler() {
    // Done while `currentScheduler` is still set, since destructors of task locals may start
    // tasks.
    CancelAll();
    LifeToken::taskEnder = nullptr;
    currentScheduler = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!currentScheduler) throw std::logic_error("Tasks need a world");
    return *currentScheduler;
}

TaskHandle Scheduler::Start(LifeToken owner, Task<> task, LifeToken alsoUntil) {
    Detail::TaskRoot& root = *_roots.emplace_back(std::make_unique<Detail::TaskRoot>());
    // Read before the move below, which leaves `task` without its promise.
    root.outermost = root.innermost = task._promise;
    root.outermost->root = &root;
    root.task = std::move(task);
    root.owner = owner;
    root.alsoUntil = alsoUntil;

    const TaskHandle handle(root);
    if (root.HasLostAnOwner()) {
        root.End();
    } else {
        for (const LifeToken life : {owner, alsoUntil, root.outermost->self}) life.MarkAsTaskOwner();
        root.Resume();
    }
    return handle;
}

void Scheduler::Run(TaskPhase phase) {
    // Tasks started during this pass wait for the next.
    for (size_t i = 0, count = _roots.size(); i < count; ++i) _roots[i]->ResumeIfDue(phase);
    // Ended roots are erased after the loop, never during it, so that its indices stay valid.
    if (phase == TaskPhase::EndOfFrame) std::erase_if(_roots, [](const auto& root) { return root->isEnded; });
}

void Scheduler::CancelAll() {
    // By index here and below: a guard in a cancelled task may start another.
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->End();
}

void Scheduler::CancelOwnedBy(LifeToken owner) {
    const auto& roots = currentScheduler->_roots;
    for (size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]->isEnded && roots[i]->AnyOwner([owner](LifeToken life) { return life == owner; }))
            roots[i]->End();
    }
}

}  // namespace Engine
