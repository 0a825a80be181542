/*
 * Turns the save store's table into text and back, and compares and merges two copies of it. The
 * table is JSON twice over: an object whose members are strings, each holding the JSON text of one
 * value. Damage inside one value therefore spoils that entry alone, while damage to the outer
 * object makes ParseTable throw. Lost and Mend treat the two cases differently, and Mend acts only
 * where Lost finds something.
 */
#include "core/save/stored_table.h"

namespace Cragspire::Save {
namespace {

std::optional<Json> TryParse(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The table, or nothing if the preferences hold none or a damaged one.
std::optional<std::vector<StoredEntry>> TableIn(const PreferenceFormat::Values& preferences) {
    const auto found = preferences.find(TablePreference);
    if (found == preferences.end()) return std::nullopt;
    try {
        return ParseTable(found->second);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

const StoredEntry* EntryOf(const std::vector<StoredEntry>& entries, std::string_view key) {
    // The result points into the given list, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(entries, key, &StoredEntry::key);
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace

std::vector<StoredEntry> ParseTable(const std::string& stored) {
    std::vector<StoredEntry> entries;
    if (stored.empty()) return entries;
    const Json table = Json::Parse(stored);
    // From {"a": "1", "b": "{"} come two entries: a with the value 1, and b with no value but its
    // text "{".
    for (const auto& [key, text] : table.AsObject())
        entries.push_back({key, text.AsString(), TryParse(text.AsString())});
    return entries;
}

std::string TableText(const std::vector<StoredEntry>& entries) {
    Json::Object table;
    for (const StoredEntry& entry : entries) table.push_back({entry.key, entry.text});
    return Json(std::move(table)).Dump();
}

const StoredTableFormat& StoredTableFormat::Instance() {
    static const StoredTableFormat format;
    return format;
}

void StoredTableFormat::Check(const Values& preferences) const {
    // Having no table at all passes. ParseTable is called only for the exception it may throw.
    if (const auto found = preferences.find(TablePreference); found != preferences.end()) ParseTable(found->second);
}

PreferenceFormat::Losses StoredTableFormat::Lost(const Values& preferences, const Values& reference) const {
    Losses losses;
    const auto given = TableIn(reference);
    if (!given || given->empty()) return losses;
    // Asked before TableIn, which gives nothing for an absent table and a damaged one alike.
    if (!preferences.contains(TablePreference)) {
        losses.missing.emplace_back(TablePreference);
        return losses;
    }
    const auto table = TableIn(preferences);
    if (!table) {
        losses.unreadable.emplace_back(TablePreference);
        return losses;
    }
    for (const StoredEntry& entry : *given) {
        // What the reference cannot read either is no loss, as it offers nothing to mend from.
        if (!entry.value) continue;
        const StoredEntry* own = EntryOf(*table, entry.key);
        if (!own) losses.missing.push_back(entry.key);
        if (own && !own->value) losses.unreadable.push_back(entry.key);
    }
    return losses;
}

void StoredTableFormat::Mend(Values& preferences, const Values& reference) const {
    if (Lost(preferences, reference).IsEmpty()) return;
    // The table is sure to be there and to parse: Lost reports a loss only when the reference
    // holds a readable table with entries.
    const std::string& given = reference.find(TablePreference)->second;
    auto table = TableIn(preferences);
    if (!table) {
        preferences[std::string(TablePreference)] = given;
        return;
    }
    // Fills gaps only. If this copy has a = 1 and a damaged b, and the reference has a = 5, b = 2
    // and c = 3, the result is a = 1, b = 2, c = 3, with c at the end.
    for (const StoredEntry& entry : ParseTable(given)) {
        if (!entry.value) continue;
        const auto own = std::ranges::find(*table, entry.key, &StoredEntry::key);
        if (own == table->end()) {
            table->push_back(entry);
        } else if (!own->value) {
            *own = entry;
        }
    }
    preferences[std::string(TablePreference)] = TableText(*table);
}

}  // namespace Cragspire::Save
