#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

std::mutex mutex;
std::vector<const Listener::Handler*> handlers;
std::atomic<Severity> threshold = Severity::Info;
std::atomic<int> errorCount = 0;

}  // namespace

void Write(Severity severity, std::string_view text) {
    if (severity < threshold) return;
    if (severity == Severity::Error) ++errorCount;

    static constexpr std::array Labels{"info", "warning", "error"};
    const std::string line = fmt::format("[{}] {}\n", Labels[static_cast<size_t>(severity)], text);
    const std::scoped_lock lock(mutex);
    std::fputs(line.c_str(), stderr);
    for (const Listener::Handler* handler : handlers) (*handler)(severity, text);
}

void SetThreshold(Severity severity) {
    threshold = severity;
}

int ErrorCount() {
    return errorCount;
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(mutex);
    handlers.push_back(&_handler);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(handlers, &_handler);
}

}  // namespace Engine::Log
