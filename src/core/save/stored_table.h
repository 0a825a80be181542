#pragma once

#include <optional>
#include <vector>

#include "core/game.h"
#include "engine/platform/preference_format.h"

namespace Cragspire::Save {

/// The preference that holds the save store's table.
inline constexpr std::string_view TablePreference = "SaveKey";

/// One value of the store as it is kept: its key, and the JSON text of its value.
struct StoredEntry {
    std::string key;
    std::string text;           ///< Written back as it was read, readable or not.
    std::optional<Json> value;  ///< The text read; empty when it is not JSON, which is what a damaged value is.
};

/// The table in the text of its preference; an empty text is an empty table. Throws JsonError unless the text is an
/// object of texts.
std::vector<StoredEntry> ParseTable(const std::string& stored);
/// The stored form of the table: an object of the values' texts, in the order of the entries.
std::string TableText(const std::vector<StoredEntry>& entries);

/// Tells the preferences which values of the store read, so that a copy of them that lost one is mended from the
/// other copy, and a text that lost one never replaces the good copy.
class StoredTableFormat final : public PreferenceFormat {
public:
    static const StoredTableFormat& Instance();

    /// Throws JsonError if the table cannot be read.
    void Check(const Values& preferences) const override;
    Losses Lost(const Values& preferences, const Values& reference) const override;
    void Mend(Values& preferences, const Values& reference) const override;
};

}  // namespace Cragspire::Save
