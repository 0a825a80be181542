/*
 * Writes labelled lines to standard error, passes them to the registered listeners and makes
 * foreign text printable. One mutex covers both the output and the listener list, so lines from
 * different threads do not mix. The threshold and the error count are atomics and are read without
 * it.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

constexpr bool IsIn(char byte, unsigned char low, unsigned char high) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= low && value <= high;
}

/// The bytes of the well-formed UTF-8 character that starts the text, or 0. Overlong forms and surrogates are not.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    // The range of the second byte depends on the first; the bytes after it are plain continuations.
    unsigned char low = 0x80;
    // For example, ED A0 80 would encode a surrogate: the lead lowers the limit to 0x9F, so A0
    // fails and the result is 0.
    unsigned char high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (length == 0 || text.size() < length || !IsIn(text[1], low, high)) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsIn(text[i], 0x80, 0xBF)) return 0;
    }
    return length;
}

std::mutex mutex;
// Points into living Listener objects, which is why those cannot be copied.
std::vector<const Listener::Handler*> handlers;
std::atomic<Severity> threshold = Severity::Info;
std::atomic<int> errorCount = 0;

}  // namespace

void Write(Severity severity, std::string_view text) {
    if (severity < threshold) return;
    if (severity == Severity::Error) ++errorCount;

    // Indexed by the severity's value, so the order must match the enumeration.
    static constexpr std::array Labels{"info", "warning", "error"};
    const std::string line = fmt::format("[{}] {}\n", Labels[static_cast<size_t>(severity)], text);
    const std::scoped_lock lock(mutex);
    std::fputs(line.c_str(), stderr);
    // The lock is still held here, so a handler that logged would lock the mutex again on its own
    // thread. Handlers get the bare text, without label or newline.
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
    // Waits for a line being written on another thread; after that the handler is no longer
    // called.
    const std::scoped_lock lock(mutex);
    std::erase(handlers, &_handler);
}

std::string Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        const size_t length = CharacterLength(text);
        if (length == 0 || static_cast<unsigned char>(text.front()) < 0x20 || text.front() == 0x7F) {
            // Escapes one byte and goes on with the next, so "a", newline, "b" becomes a\x0Ab. A
            // malformed sequence is escaped byte by byte.
            printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            printable.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return printable;
}

std::string Excerpt(std::string_view text, size_t characters) {
    size_t end = 0;
    for (size_t count = 0; end < text.size() && count < characters; ++count) {
        // Steps over whole characters, so the cut splits none: a limit of 2 on "héllo" ends after
        // 3 bytes and gives "hé...". A malformed byte counts as one character. Escaping comes
        // after the cut, so only the part that is kept is processed.
        end += std::max<size_t>(CharacterLength(text.substr(end)), 1);
    }
    return end < text.size() ? Printable(text.substr(0, end)) + "..." : Printable(text);
}

}  // namespace Engine::Log
