/*
 * Loads every table in texts/ into one map from key to translations, an array indexed like
 * Languages, and looks texts up by key and current language. All checks happen while loading, so a
 * lookup can index the array without testing it. Unknown keys go into a second map, which serves
 * both as the fallback text and as the record of what has been logged.
 */
#include "engine/ui/localization.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The place of a two-letter code among the languages; past the last for an unknown one.
size_t LanguageIndex(std::string_view code) {
    const auto matches = [code](std::string_view language) {
        // Only the code is raised to capitals, so Languages must be written in them. The letter is
        // unsigned because toupper is undefined for negative values.
        return std::ranges::equal(code, language, {}, [](unsigned char letter) { return std::toupper(letter); });
    };
    return std::ranges::find_if(Localization::Languages, matches) - Localization::Languages.begin();
}

}  // namespace

Localization::Localization(World& world) {
    Content& content = world.GetContent();
    for (const std::string& id : content.List("texts")) ReadTable(content.Open(id + ".json"));
}

void Localization::ReadTable(const Node& table) {
    for (size_t row = 0; row < table.Size(); ++row) {
        const Node entry = table[row];
        const auto [place, isNew] = _entries.try_emplace(std::string(table.KeyAt(row)));
        if (!isNew) entry.Fail("another table has this key");

        Translations& translations = place->second;
        for (size_t i = 0; i < entry.Size(); ++i) {
            const size_t language = LanguageIndex(entry.KeyAt(i));
            if (language == Languages.size()) entry[i].Fail("unknown language");
            translations[language] = entry[i].AsString();
        }
        for (size_t i = 0; i < Languages.size(); ++i) {
            // A translation that is present but empty counts as missing.
            if (translations[i].empty()) entry.Fail(fmt::format("there is no text in {}", Languages[i]));
        }
    }
}

void Localization::SetLanguage(std::string_view code) {
    const size_t index = LanguageIndex(code);
    const size_t language = index < Languages.size() ? index : 0;
    // The new language is stored before the event goes out, so listeners already read the new
    // texts; setting the same language again raises nothing.
    if (std::exchange(_language, language) != language) OnLanguageChanged.Raise();
}

const std::string& Localization::Localize(std::string_view key) {
    if (const auto entry = _entries.find(key); entry != _entries.end()) return entry->second[_language];
    if (const auto known = _unknownKeys.find(key); known != _unknownKeys.end()) return known->second;
    if (!key.empty()) Log::Error("No file in texts/ has the key \"{}\"", key);
    // The copy lives in a map whose nodes stay put, so the returned reference survives later
    // insertions.
    return _unknownKeys.emplace(key, key).first->second;
}

const std::string& Localize(std::string_view key) {
    return Shared<Localization>().Localize(key);
}

}  // namespace Engine
