#include "core/save/save_load_system.h"

#include "core/boot/application_on_paused.h"

namespace Cragspire::Save {
namespace {

std::optional<Json> TryParse(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Keeps text that the next write would replace, under a name not yet taken, and returns that name.
std::string KeepCopy(const std::string& text) {
    Preferences& preferences = Shared<Preferences>();
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", SaveLoadSystem::SaveKey, number);
        if (preferences.Get(name, text) != text) continue;
        preferences.Set(name, text);
        return name;
    }
}

}  // namespace

void SaveLoadSystem::Construct() {
    // No frame follows either of these, so a mere request would be lost.
    const auto writeAndWait = [this] {
        Write();
        Shared<Preferences>().Flush();
    };
    World::Current().OnQuitting.Subscribe(this, writeAndWait);
    Services::ApplicationOnPaused::OnApplicationPaused().Subscribe(this, [writeAndWait](bool isPaused) {
        if (isPaused) writeAndWait();
    });

    Read();
    _isInit = true;
    OnObjectInit.Raise();
}

std::vector<SaveLoadSystem::Entry> SaveLoadSystem::ParseTable(const std::string& stored) {
    std::vector<Entry> entries;
    if (stored.empty()) return entries;
    const Json table = Json::Parse(stored);
    for (const auto& [key, text] : table.AsObject())
        entries.push_back({key, text.AsString(), TryParse(text.AsString())});
    return entries;
}

void SaveLoadSystem::CheckStored(const Preferences::Values& preferences) {
    if (const auto stored = preferences.find(SaveKey); stored != preferences.end()) ParseTable(stored->second);
}

void SaveLoadSystem::Read() {
    const std::string stored = Shared<Preferences>().Get(SaveKey);
    try {
        for (Entry& entry : ParseTable(stored)) EntryFor(entry.key) = std::move(entry);
    } catch (const JsonError& error) {
        // The preferences go on from a copy that reads whole when there is one: this is the last resort.
        _entries.clear();
        _indexOfKey.clear();
        Log::Error("The saved data cannot be read ({}); it is kept as the preference {}", error.what(),
                   KeepCopy(stored));
    }
}

SaveLoadSystem::Entry& SaveLoadSystem::EntryFor(std::string_view key) {
    if (const auto found = _indexOfKey.find(key); found != _indexOfKey.end()) return _entries[found->second];
    _indexOfKey.emplace(key, _entries.size());
    return _entries.emplace_back(Entry{.key = std::string(key)});
}

void SaveLoadSystem::Store(std::string_view key, Json value) {
    std::string text = value.Dump();
    Entry& entry = EntryFor(key);
    entry.text = std::move(text);
    entry.value = std::move(value);
}

const Json* SaveLoadSystem::Find(std::string_view key) const {
    const auto found = _indexOfKey.find(key);
    if (found == _indexOfKey.end()) return nullptr;
    const Entry& entry = _entries[found->second];
    if (!entry.value) throw JsonError("not JSON: " + Log::Printable(entry.text));
    return &*entry.value;
}

void SaveLoadSystem::LateTick() {
    if (_isWantToSave) Write();
}

void SaveLoadSystem::Write() {
    OnWantToSave.Raise();
    WriteTable();
    _isWantToSave = false;
}

void SaveLoadSystem::WriteTable() const {
    Json::Object table;
    for (const Entry& entry : _entries) table.push_back({entry.key, entry.text});
    Preferences& preferences = Shared<Preferences>();
    preferences.Set(SaveKey, Json(std::move(table)).Dump());
    preferences.Save();
}

void SaveLoadSystem::ResetProgress() {
    _entries.clear();
    _indexOfKey.clear();
    WriteTable();
}

Json SaveLoadSystem::Snapshot() const {
    Json::Object values;
    for (const Entry& entry : _entries) {
        if (entry.value) values.push_back({entry.key, *entry.value});
    }
    return values;
}

}  // namespace Cragspire::Save
