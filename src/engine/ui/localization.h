#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/event.h"

namespace Engine {

class Node;
class World;

/// The texts of content/texts/ in the current language: `Shared<Localization>()`. The tables are read whole when it is
/// first asked for; a key that lacks a language, or that two files have, is a `ContentError`.
class Localization {
public:
    static constexpr std::array<std::string_view, 8> Languages{"EN", "RU", "ES", "PT", "TR", "ID", "FR", "DE"};
    using Translations = std::array<std::string, Languages.size()>;

    Event<> OnLanguageChanged;

    explicit Localization(World& world);

    /// One of `Languages`.
    std::string_view Language() const { return Languages[_language]; }
    /// Takes the code in either case; an unknown one means English.
    void SetLanguage(std::string_view code);

    bool Has(std::string_view key) const { return _entries.contains(key); }
    /// An unknown key is logged once and stands for itself.
    const std::string& Localize(std::string_view key);
    /// Fills in the text's {0}, {1} and so on.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... args) {
        return fmt::format(fmt::runtime(Localize(key)), args...);
    }

    const std::map<std::string, Translations, std::less<>>& Entries() const { return _entries; }

private:
    void ReadTable(const Node& table);

    std::map<std::string, Translations, std::less<>> _entries;
    std::map<std::string, std::string, std::less<>> _unknownKeys;
    size_t _language = 0;
};

/// The text of `key` in the current language.
const std::string& Localize(std::string_view key);

}  // namespace Engine
