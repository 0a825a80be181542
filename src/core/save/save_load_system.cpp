/*
 * Holds the game's values in memory as a list of entries with an index by key, and writes the
 * whole list out as one preference. Construct reads the list and hooks quitting and pausing. After
 * that Push merely sets a flag, and LateTick turns however many requests a frame brings into one
 * write. The list and the index must change together, because the index holds positions in the
 * list.
 */
#include "core/save/save_load_system.h"

#include "core/boot/application_on_paused.h"

namespace Cragspire::Save {

void SaveLoadSystem::Construct() {
    // No frame follows either of these, so a mere request would be lost.
    const auto writeAndWait = [this] {
        Write();
        // The file is written on another thread, so without this wait the process could stop
        // before the data is on disk.
        Shared<Preferences>().Flush();
    };
    World::Current().OnQuitting.Subscribe(this, writeAndWait);
    Services::ApplicationOnPaused::OnApplicationPaused().Subscribe(this, [writeAndWait](bool isPaused) {
        if (isPaused) writeAndWait();
    });

    Read();
    // Set before the event, so a listener that asks IsInit() gets true.
    _isInit = true;
    OnObjectInit.Raise();
}

void SaveLoadSystem::Read() {
    const std::string stored = Shared<Preferences>().Get(SaveKey);
    try {
        // One value that is not JSON does not end up in the catch: its entry comes with an empty
        // value and its text kept.
        for (Entry& entry : ParseTable(stored)) EntryFor(entry.key) = std::move(entry);
    } catch (const JsonError& error) {
        // The preferences go on from a copy that reads whole when there is one, and keep the file of a damaged one:
        // this is the last resort.
        _entries.clear();
        _indexOfKey.clear();
        Shared<Preferences>().Set(SaveKey, TableText(_entries));
        Log::Error("The saved data cannot be read ({}); the store starts empty", error.what());
    }
}

// Finds the entry of a key or appends one. The index takes the size before the append: with three
// entries, a new key gets position 3, which emplace_back then fills. The reference holds only
// until the next append, which may move the list.
SaveLoadSystem::Entry& SaveLoadSystem::EntryFor(std::string_view key) {
    if (const auto found = _indexOfKey.find(key); found != _indexOfKey.end()) return _entries[found->second];
    _indexOfKey.emplace(key, _entries.size());
    return _entries.emplace_back(Entry{.key = std::string(key)});
}

void SaveLoadSystem::Store(std::string_view key, Json value) {
    // Dumped first, because value is moved from below, and a throw here leaves no half-made entry
    // behind.
    std::string text = value.Dump();
    Entry& entry = EntryFor(key);
    entry.text = std::move(text);
    entry.value = std::move(value);
}

const Json* SaveLoadSystem::Find(std::string_view key) const {
    const auto found = _indexOfKey.find(key);
    if (found == _indexOfKey.end()) return nullptr;
    const Entry& entry = _entries[found->second];
    // A damaged value throws while an unknown key gives null, so a caller can tell the two apart.
    if (!entry.value) throw JsonError("not JSON: " + Log::Excerpt(entry.text));
    return &*entry.value;
}

void SaveLoadSystem::LateTick() {
    if (_isWantToSave) Write();
}

void SaveLoadSystem::Write() {
    // Listeners run first, so what they store goes into this very table. The flag is cleared last,
    // so a Push from one of them does not cause a second write.
    OnWantToSave.Raise();
    WriteTable();
    _isWantToSave = false;
}

void SaveLoadSystem::WriteTable() const {
    Preferences& preferences = Shared<Preferences>();
    preferences.Set(SaveKey, TableText(_entries));
    preferences.Save();
}

void SaveLoadSystem::ResetProgress() {
    _entries.clear();
    _indexOfKey.clear();
    // Not Write(): its event would let listeners store their old values again right after the
    // clearing.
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
