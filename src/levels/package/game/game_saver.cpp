/*
 * Stores each slot's JSON under its index, in a file or a preference as `mode` says. `Save` and
 * `Delete` choose the store themselves, while `Load` leaves that to `ReadText` and then parses
 * what it gets. Slots are not carried over when the mode changes. The index is not checked here,
 * so callers keep it from 0 to `TotalSlots` - 1.
 */
#include "levels/package/game/game_saver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace MOSSGATE::StrideKit {

void GameSaver::Describe(Fields& fields) {
    fields("mode", mode);
    fields("fileName", fileName);
}

std::optional<std::string> GameSaver::GetFilePath(int index) const {
    const std::string& folder = Shared<Application>().dataFolder;
    if (folder.empty()) return std::nullopt;
    // With the default name, slot 2 is `save_2.json`.
    return fmt::format("{}/{}_{}.json", folder, fileName, index);
}

bool GameSaver::Save(const GameData& data, int index) const {
    if (mode == Mode::Preferences) {
        // The key is the bare index, such as "2"; `fileName` plays no part in this mode.
        Shared<Preferences>().Set(std::to_string(index), data.ToJson());
        return true;
    }
    const std::optional<std::string> path = GetFilePath(index);
    try {
        if (path) ReplaceFile(*path, data.ToJson());
    } catch (const std::system_error& error) {
        Log::Error("Save slot {} cannot be written: {}", index, error.what());
        return false;
    }
    // Without a data folder nothing was written, so the result is false and `Game::RequestSaving`
    // raises no event.
    return path.has_value();
}

std::optional<std::string> GameSaver::ReadText(int index) const {
    if (mode == Mode::Preferences) {
        const std::string key = std::to_string(index);
        return Shared<Preferences>().Has(key) ? std::optional(Shared<Preferences>().Get(key)) : std::nullopt;
    }
    const std::optional<std::string> path = GetFilePath(index);
    // A slot holds a few hundred bytes: anything far larger, or what is not a file, is no slot of ours.
    constexpr size_t SlotLimit = 1 << 20;
    return path ? ReadRegularFile(*path, SlotLimit) : std::nullopt;
}

std::optional<GameData> GameSaver::Load(int index) const {
    try {
        // An empty slot and one that fails both end in `nullopt`; callers cannot tell them apart,
        // except by the log.
        if (const std::optional<std::string> text = ReadText(index)) return GameData::FromJson(*text);
    } catch (const std::runtime_error& error) {
        Log::Error("Save slot {} cannot be read: {}", index, error.what());
    }
    return std::nullopt;
}

std::vector<std::optional<GameData>> GameSaver::LoadList() const {
    std::vector<std::optional<GameData>> slots;
    // Empty slots keep their place, so a position in the list is also the slot's index.
    for (int index = 0; index < TotalSlots; ++index) slots.push_back(Load(index));
    return slots;
}

bool GameSaver::Delete(int index) const {
    if (mode == Mode::Preferences) {
        Shared<Preferences>().Delete(std::to_string(index));
        return true;
    }
    const std::optional<std::string> path = GetFilePath(index);
    // A file that was never there counts as deleted. `errno` has to be read straight after
    // `remove`, before another call can change it.
    if (!path || std::remove(path->c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("Save slot {} cannot be deleted: {}", index, std::strerror(errno));
    return false;
}

}  // namespace MOSSGATE::StrideKit
