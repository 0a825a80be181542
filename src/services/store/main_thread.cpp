/*
 * Collects actions posted from any thread in a locked box and runs them at the beginning of the
 * game's next frame. The box is open while a MainThread object lives; when it is closed, Post runs
 * the action at once on the caller's thread.
 */
#include "services/store/main_thread.h"

#include <mutex>

namespace Cragspire {
namespace {

/// Static, since another thread cannot ask the world for anything.
struct PostBox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    bool isOpen = false;
};

PostBox& MainPostBox() {
    static PostBox box;
    return box;
}

std::vector<std::function<void()>> TakePosted(bool staysOpen) {
    PostBox& box = MainPostBox();
    const std::scoped_lock lock(box.mutex);
    box.isOpen = staysOpen;
    // The list is swapped out under the lock and run after it is released, so an action may call
    // Post without blocking itself; what it posts waits for the next frame.
    return std::exchange(box.actions, {});
}

}  // namespace

MainThread::MainThread(World& world) {
    // Opens the box; the returned list is discarded.
    TakePosted(/*staysOpen=*/true);
    world.Hooks.OnFrameBegin.Subscribe(this, [] {
        for (const std::function<void()>& action : TakePosted(/*staysOpen=*/true)) action();
    });
}

MainThread::~MainThread() {
    // Closes the box and drops the actions that have not run yet.
    TakePosted(/*staysOpen=*/false);
}

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    PostBox& box = MainPostBox();
    std::unique_lock lock(box.mutex);
    if (box.isOpen) {
        box.actions.push_back(std::move(action));
    } else {
        // Unlocked before the call, since the mutex is not recursive and the action may post
        // again.
        lock.unlock();
        action();
    }
}

}  // namespace Cragspire
