#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// Stores the newest version of a text on a thread of its own, and keeps trying while that fails.
class BackgroundWriter {
public:
    /// `store` reports a failure by throwing.
    explicit BackgroundWriter(std::function<void(const std::string&)> store,
                              std::chrono::milliseconds retryPause = std::chrono::seconds(2));
    /// Gives a waiting text one more try.
    ~BackgroundWriter();

    /// Takes the place of a text that is still waiting.
    void Submit(std::string text);
    /// Waits until the newest text is stored (true) or a fresh try at it has failed (false).
    bool Flush();
    /// True from a failed try until one succeeds. Any thread may ask.
    bool IsFailing() const { return _isFailing; }

private:
    void Run();
    bool TryStore(const std::string& text);

    std::function<void(const std::string&)> _store;
    std::chrono::milliseconds _retryPause;
    std::string _lastFailure;  ///< Seen by the thread alone.
    std::atomic<bool> _isFailing = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    bool _tryNow = false;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
