/*
 * One worker thread sleeps until a text is to be stored, and stores it with the mutex released so
 * that Submit need not wait for it. `_waiting` holds the newest text not yet taken, `_tryNow` asks
 * for a try, and `_busy` marks one under way.
 */
#include "engine/platform/background_writer.h"

#include <utility>

#include "engine/base/log.h"

namespace Engine {

// `_thread` is declared last, so all that Run uses is built before it starts.
BackgroundWriter::BackgroundWriter(std::function<void(const std::string&)> store, double retryPause)
    : _store(std::move(store)), _retryPause(retryPause), _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    // Must come before `_stopping`, on which Run returns without a look at `_waiting`.
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void BackgroundWriter::Submit(std::string text) {
    const std::lock_guard lock(_mutex);
    _waiting = std::move(text);
    _tryNow = true;
    _changed.notify_all();
}

void BackgroundWriter::Tick(double now) {
    if (!_isFailing) return;
    const std::lock_guard lock(_mutex);
    if (!_waiting || _tryNow || _busy) return;
    // With a pause of 2, a first tick at 10 sets the next try for 12.
    if (!_retryAt) _retryAt = now + _retryPause;
    if (now < *_retryAt) return;
    _retryAt.reset();
    _tryNow = true;
    _changed.notify_all();
}

bool BackgroundWriter::IsWriting() {
    const std::lock_guard lock(_mutex);
    return _busy || (_waiting && _tryNow);
}

bool BackgroundWriter::Flush() {
    std::unique_lock lock(_mutex);
    _tryNow = true;
    _changed.notify_all();
    // With nothing waiting the worker still clears `_tryNow` and notifies, so this ends with true.
    _changed.wait(lock, [this] { return !_tryNow && !_busy; });
    return !_waiting;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    const auto isWanted = [this] { return _tryNow || _stopping; };
    while (true) {
        _changed.wait(lock, isWanted);
        if (_stopping) return;
        // Cleared before storing, so that a Submit during the store asks for another round.
        _tryNow = false;
        if (auto text = std::exchange(_waiting, std::nullopt)) {
            _busy = true;
            lock.unlock();
            const bool stored = TryStore(*text);
            lock.lock();
            _busy = false;
            // A newer text submitted meanwhile wins over the failed one.
            if (!stored && !_waiting) _waiting = std::move(text);
            // The pause before the next try starts at the owner's next tick.
            if (!stored) _retryAt.reset();
        }
        _changed.notify_all();
    }
}

bool BackgroundWriter::TryStore(const std::string& text) {
    try {
        _store(text);
        _lastFailure.clear();
        _isFailing = false;
        return true;
    } catch (const std::exception& error) {
        // A full disk stays full for a while: say so once, not at every try.
        if (std::exchange(_lastFailure, error.what()) != error.what()) {
            Log::Error("Saving failed and will be tried again: {}", error.what());
        }
        _isFailing = true;
        return false;
    }
}

}  // namespace Engine
