/*
 * Shows the game's log on screen. The listener only formats lines into a queue under a lock, and
 * `Update` moves them into the text, so the widgets are touched from `Update` alone.
 */
#include "services/qa/qa_log.h"

#include <ctime>

#include "engine/content/fields.h"

namespace Cragspire {

void QALog::Describe(Fields& fields) {
    fields("logText", logText);
    fields("scroll", scroll);
    fields("maxLines", maxLines);
}

void QALog::OnEnable() {
    _listener.emplace([this](Log::Severity severity, std::string_view message) { OnLogThreaded(severity, message); });
}

void QALog::OnLogThreaded(Log::Severity severity, std::string_view message) {
    // Indexed by severity, so the order has to match `Log::Severity`. A line reads like "09:05:03
    // [WRN] message".
    constexpr std::array prefixes{"[LOG] ", "[WRN] ", "[ERR] "};
    const std::time_t now = std::time(nullptr);
    // `localtime_r` fills this local buffer, where `localtime` would share one between threads.
    std::tm local{};
    localtime_r(&now, &local);
    const std::scoped_lock lock(_queueMutex);
    _queue.push_back(fmt::format("{:02}:{:02}:{:02} {}{}", local.tm_hour, local.tm_min, local.tm_sec,
                                 prefixes.at(static_cast<size_t>(severity)), message));
}

void QALog::Update() {
    {
        const std::scoped_lock lock(_queueMutex);
        for (const std::string& line : _queue) Append(line);
        _queue.clear();
    }
    // Redraws at most once a second, in unscaled time. Lines that come sooner leave `_isDirty` set
    // and appear with the next redraw.
    if (!_isDirty || Time().UnscaledNow() < _nextUiUpdate) return;
    _nextUiUpdate = Time().UnscaledNow() + 1;
    _isDirty = false;
    if (logText) logText->SetText(_text);
    if (scroll) scroll->SetNormalizedPosition(0);
}

void QALog::Append(const std::string& line) {
    _isDirty = true;
    if (++_lines <= maxLines) {
        _text += line + '\n';
    } else {
        _text = "[trimmed]\n";
        _lines = 1;
    }
}

}  // namespace Cragspire
