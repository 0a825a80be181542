/*
 * Deals nicknames from a shuffled pool that is read from a text asset and refilled when it runs
 * out.
 */
#include "bots/looks/nick_name_manager.h"

#include "core/extensions/random_choice.h"
#include "engine/content/content.h"

namespace Cragspire::BotSystem {

std::string NickNameManager::GetNickname() {
    if (_nicknames.empty()) Reset();
    // Still empty after a refill, so the list has no names, and `back` must not be called.
    if (_nicknames.empty()) return {};
    std::string nickname = std::move(_nicknames.back());
    _nicknames.pop_back();
    return nickname;
}

void NickNameManager::Reset() {
    _nicknames = GetNicknames();
    // `unique` drops only neighbouring duplicates, so the names are sorted first and shuffled
    // afterwards.
    std::ranges::sort(_nicknames);
    _nicknames.erase(std::unique(_nicknames.begin(), _nicknames.end()), _nicknames.end());
    Extension::Shuffle(_nicknames);
}

std::vector<std::string> NickNameManager::GetNicknames() {
    const TextAsset list("Bot/Nicknames_Mobile");
    const std::string text = GetContent().Has(list) ? GetContent().Read(list) : std::string();
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // Either break character ends a line. "Al\r\nBo" gives "Al", an empty piece that is
        // skipped, and "Bo", which ends with the text.
        end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
    }
    if (lines.empty()) Log::Error("The list of nicknames {} is missing or empty", list.Id());
    return lines;
}

}  // namespace Cragspire::BotSystem
