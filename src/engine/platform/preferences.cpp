#include "engine/platform/preferences.h"

#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/background_writer.h"

namespace Engine {
namespace {

/// Nothing if the file is missing or damaged. A damaged one is set aside; throws if that is not possible.
std::optional<Preferences::Values> ReadPreferenceFile(const std::string& path) {
    try {
        const auto text = ReadFileIfPresent(path);
        if (!text) return std::nullopt;
        const Json json = Json::Parse(*text);
        Preferences::Values values;
        for (const auto& [key, value] : json.AsObject()) values[key] = value.AsString();
        return values;
    } catch (const std::runtime_error& error) {
        Log::Error("{} is damaged ({}); it is kept as {}", path, error.what(), SetFileAside(path));
        return std::nullopt;
    }
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const std::string& folder, FileCalls& calls) {
    const std::string file = folder + "/preferences.json";
    const std::string copy = file + ".good";
    if (auto values = ReadPreferenceFile(file)) {
        _values = std::move(*values);
    } else if (auto lastGood = ReadPreferenceFile(copy)) {
        Log::Warning("Going on from {}", copy);
        _values = std::move(*lastGood);
        _changed = true;
    }
    _writer = std::make_unique<BackgroundWriter>([file, copy, &calls](const std::string& text) {
        ReplaceFile(file, text, calls);
        ReplaceFile(copy, text, calls);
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

}  // namespace Engine
