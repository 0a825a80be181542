/*
 * Moves a file to a numbered name beside it, so that its bytes are kept while its own name becomes
 * free. A file whose bytes an earlier copy already holds is removed instead, and that copy's name
 * is the answer. Otherwise it gets the next number, and the copies with the lowest numbers are
 * dropped beyond CopiesKeptAside.
 */
#include "engine/platform/set_aside.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The copies set aside from `path` so far, by their numbers.
std::map<int, fs::path> CopiesAside(const fs::path& path) {
    std::map<int, fs::path> copies;
    const std::string prefix = path.filename().string() + ".damaged-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        int number = 0;
        const char* end = name.data() + name.size();
        // The whole rest of the name must be a positive number: "damaged-12" counts as 12, while
        // "damaged-12.txt" and "damaged-0" are passed over.
        if (const auto [last, fault] = std::from_chars(name.data() + prefix.size(), end, number);
            fault == std::errc() && last == end && number > 0) {
            copies.emplace(number, entry.path());
        }
    }
    return copies;
}

bool HoldSameBytes(const fs::path& one, const fs::path& other) {
    std::error_code error;
    // Links are not followed: a copy that was a link to the file itself would look equal, and the
    // only bytes would then be removed.
    if (!fs::is_regular_file(fs::symlink_status(one, error)) || !fs::is_regular_file(fs::symlink_status(other, error)))
        return false;
    if (fs::file_size(one, error) != fs::file_size(other, error) || error) return false;
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    char blockOne[16384];
    char blockOther[16384];
    while (first && second) {
        first.read(blockOne, sizeof blockOne);
        second.read(blockOther, sizeof blockOther);
        if (first.gcount() != second.gcount() || !std::equal(blockOne, blockOne + first.gcount(), blockOther))
            return false;
    }
    // A stream that stopped for any reason but its end counts as different, so the file is kept.
    return first.eof() && second.eof();
}

}  // namespace

std::string SetFileAside(const std::string& path) {
    const fs::path file = fs::absolute(path);
    std::map<int, fs::path> copies = CopiesAside(file);
    for (const auto& [number, copy] : copies) {
        if (!HoldSameBytes(file, copy)) continue;
        fs::remove(file);
        return path + ".damaged-" + std::to_string(number);
    }
    // Gaps are not filled: after 2 and 5 comes 6, so the lowest number stays the oldest copy.
    int number = copies.empty() ? 1 : copies.rbegin()->first + 1;
    // A folder that cannot be listed hides its copies, and a rename would replace one.
    std::error_code error;
    while (fs::exists(fs::symlink_status(path + ".damaged-" + std::to_string(number), error))) ++number;
    std::string aside = path + ".damaged-" + std::to_string(number);
    // Throws when it fails, before any older copy has been given up.
    fs::rename(file, fs::absolute(aside));
    copies.emplace(number, aside);
    // What cannot be removed now only waits for the next time.
    std::error_code ignored;
    while (copies.size() > CopiesKeptAside) {
        fs::remove(copies.begin()->second, ignored);
        // Forgotten even if its removal failed, or the loop would not end.
        copies.erase(copies.begin());
    }
    return aside;
}

}  // namespace Engine
