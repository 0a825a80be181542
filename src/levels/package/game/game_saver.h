#pragma once

#include <optional>

#include "levels/package/game/game_data.h"
#include "levels/package/required_singleton.h"

namespace MOSSGATE::StrideKit {

/// Keeps the five save slots, as files in the data folder or as preferences.
class GameSaver final : public RequiredSingleton<GameSaver> {
public:
    enum class Mode { JSON = 1, Preferences = 2 };
    static constexpr int TotalSlots = 5;

    Mode mode = Mode::JSON;
    std::string fileName = "save";

    void Describe(Fields& fields) override;

    /// A failure is logged, and leaves the slot as it was.
    bool Save(const GameData& data, int index) const;
    /// A slot that cannot be read is logged, counts as empty and is left as it is.
    std::optional<GameData> Load(int index) const;
    std::vector<std::optional<GameData>> LoadList() const;
    /// False, with an error logged, if the slot is still there.
    bool Delete(int index) const;

private:
    std::optional<std::string> ReadText(int index) const;
    /// Empty while the game has no data folder.
    std::optional<std::string> GetFilePath(int index) const;
};

}  // namespace MOSSGATE::StrideKit
