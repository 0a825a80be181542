#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The process's log. It goes to standard error and may be written from any thread.
namespace Engine::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view text);
/// Lines below `severity` are dropped.
void SetThreshold(Severity severity);
int ErrorCount();

/// Text that came from outside, fit for a line of the log: control characters and bytes that are not UTF-8 become
/// \xNN escapes, so that a damaged file cannot break the log's lines or its encoding.
std::string Printable(std::string_view text);
/// The printable form of the start of a text of any size, at most `characters` long, with "..." where it was cut.
std::string Excerpt(std::string_view text, size_t characters = 80);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line while it lives, on the thread that wrote the line. It must not log.
class Listener {
public:
    using Handler = std::function<void(Severity, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler _handler;
};

}  // namespace Engine::Log
