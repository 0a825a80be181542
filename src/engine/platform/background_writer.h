#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// Stores the newest version of a text on a thread of its own, and keeps trying while that fails. The tries again
/// follow the owner's clock, which it hands over in `Tick`, so that a game stepped on a virtual clock retries on it.
class BackgroundWriter {
public:
    /// `store` reports a failure by throwing. `retryPause` is in seconds of the clock that `Tick` brings.
    explicit BackgroundWriter(std::function<void(const std::string&)> store, double retryPause = 2);
    /// Gives a waiting text one more try.
    ~BackgroundWriter();

    /// Takes the place of a text that is still waiting.
    void Submit(std::string text);
    /// Waits until the newest text is stored (true) or a fresh try at it has failed (false).
    bool Flush();
    /// Called by the owner once a frame with its clock, in seconds: a text whose try failed is tried again once
    /// `retryPause` has passed on it since the first tick that saw the failure. Takes no lock while nothing fails.
    void Tick(double now);
    /// True from a failed try until one succeeds. Any thread may ask.
    bool IsFailing() const { return _isFailing; }
    /// True while a text is being stored, or is to be tried at once; not while one only waits for its next try.
    bool IsWriting();

private:
    void Run();
    bool TryStore(const std::string& text);

    std::function<void(const std::string&)> _store;
    double _retryPause;
    std::string _lastFailure;  ///< Seen by the thread alone.
    std::atomic<bool> _isFailing = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    std::optional<double> _retryAt;  ///< On the owner's clock; set by the first tick after a failed try.
    bool _tryNow = false;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
