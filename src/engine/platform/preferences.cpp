#include "engine/platform/preferences.h"

#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/background_writer.h"

namespace Engine {
namespace {

/// What one file of preferences held.
struct StoredCopy {
    std::optional<Preferences::Values> values;  ///< Nothing if the file is missing or not a JSON object of strings.
    bool isWhole = false;                       ///< The values passed the check too.
};

/// Throws std::runtime_error unless the text is a JSON object of strings.
Preferences::Values ParseValues(std::string_view text) {
    const Json json = Json::Parse(text);
    Preferences::Values values;
    for (const auto& [key, value] : json.AsObject()) values[key] = value.AsString();
    return values;
}

void Verify(const Preferences::Values& values, const Preferences::Check& check) {
    if (check) check(values);
}

/// A file that does not read whole is set aside, never to be written over; throws if that is not possible.
StoredCopy ReadCopy(const std::string& path, const Preferences::Check& check) {
    StoredCopy copy;
    try {
        const auto text = ReadFileIfPresent(path);
        if (!text) return copy;
        copy.values = ParseValues(*text);
        Verify(*copy.values, check);
        copy.isWhole = true;
    } catch (const std::runtime_error& error) {
        Log::Error("{} is damaged ({}); it is kept as {}", path, error.what(), SetFileAside(path));
    }
    return copy;
}

/// True if the file holds exactly `text`, and that passes `check`. Throws if the disk gave back something else.
bool ReadsBackWhole(const std::string& path, const std::string& text, const Preferences::Check& check) {
    if (ReadFileIfPresent(path) != text) throw std::runtime_error(path + " does not read back as it was written");
    try {
        Verify(ParseValues(text), check);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const std::string& folder, FileCalls& calls, Check check) {
    const std::string file = folder + "/preferences.json";
    const std::string copy = file + ".good";
    StoredCopy newest = ReadCopy(file, check);
    StoredCopy lastGood = ReadCopy(copy, check);
    if (newest.isWhole) {
        _values = std::move(*newest.values);
        _changed = !lastGood.isWhole;
    } else if (lastGood.isWhole) {
        Log::Warning("Going on from {}", copy);
        _values = std::move(*lastGood.values);
        _changed = true;
    } else if (auto& readable = newest.values ? newest.values : lastGood.values) {
        // Keep what can be kept: the owner of the value that failed the check has to deal with it.
        Log::Warning("No copy of {} reads back whole; going on from what it holds", file);
        _values = std::move(*readable);
        _changed = true;
    }
    // The copy is replaced only by a text that has been read back whole, so one bad write cannot spoil both.
    _writer =
        std::make_unique<BackgroundWriter>([file, copy, &calls, check = std::move(check)](const std::string& text) {
            ReplaceFile(file, text, calls);
            if (ReadsBackWhole(file, text, check)) ReplaceFile(copy, text, calls);
        });
    Save();
}

void Preferences::Close() {
    _writer.reset();
}

std::string Preferences::Get(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(fallback);
}

void Preferences::Set(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _changed |= isNew || entry->second != value;
    entry->second = value;
}

void Preferences::Delete(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

void Preferences::Save() {
    if (!_writer || !_changed) return;
    Json::Object members;
    for (const auto& [key, value] : _values) members.push_back({key, value});
    _writer->Submit(Json(std::move(members)).Dump() + "\n");
    _changed = false;
}

bool Preferences::Flush() {
    Save();
    return !_writer || _writer->Flush();
}

bool Preferences::IsSaveFailing() const {
    return _writer && _writer->IsFailing();
}

void Preferences::Tick(double now) {
    if (_writer) _writer->Tick(now);
}

bool Preferences::IsWriting() const {
    return _writer && _writer->IsWriting();
}

}  // namespace Engine
