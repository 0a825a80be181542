/*
 * Keeps the preferences in a map and hands them, as one JSON text, to a background writer that
 * stores them through PreferenceCopies. Changes only touch the map and raise _changed; Save does
 * nothing unless that flag is up and a writer exists.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include "engine/base/json.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/preference_copies.h"

namespace Engine {

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Open(const std::string& folder, FileCalls& calls, const PreferenceFormat* format) {
    // The old writer stores through a raw pointer to the old copies, so it has to go before they
    // are replaced.
    _writer.reset();
    auto copies = std::make_unique<PreferenceCopies>(folder, calls, format);
    _values = copies->Read();
    _changed = copies->IsBehind();
    // A text that would not read back whole waits for its owner to mend it.
    const bool canKeep = copies->CanKeep(_values);
    _copies = std::move(copies);
    _writer =
        std::make_unique<BackgroundWriter>([copies = _copies.get()](const std::string& text) { copies->Store(text); });
    if (canKeep) Save();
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
    // A new key counts even when its value is empty, which the comparison alone would miss.
    // Setting an equal value causes no write.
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
    // The text is made on the caller's thread, so the writer never reads _values while the game
    // changes it.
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
