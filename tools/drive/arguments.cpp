/*
 * Splits a line into words once, then hands them out through one cursor that the reading methods
 * share. The typed readers take a word and convert it, while Value goes back to the untouched line
 * by the words' recorded positions.
 */
#include "tools/drive/arguments.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

// The whole word must be used up: as an int, "1.5" stops at the point and throws. The finite check
// turns away "inf" and "nan", which from_chars reads as floats.
template <class T>
T ParseNumber(const std::string& word, std::string_view kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value))) {
        throw std::runtime_error(fmt::format("expected {}, not \"{}\"", kind, word));
    }
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : _line(line) {
    for (std::size_t at = 0; (at = line.find_first_not_of(Blanks, at)) != line.npos && line[at] != '#';) {
        Token word{.start = at};
        bool quoted = false;
        // Quotes may open and close within a word: a"b c"d becomes ab cd, and "" an empty word.
        for (; at < line.size() && (quoted || Blanks.find(line[at]) == Blanks.npos); ++at) {
            if (line[at] == '"') {
                quoted = !quoted;
                continue;
            }
            if (quoted && line[at] == '\\' && at + 1 < line.size()) ++at;
            word.text += line[at];
        }
        if (quoted) throw std::runtime_error("a quote is not closed");
        word.end = at;
        _words.push_back(std::move(word));
    }
}

bool Arguments::Accept(std::string_view word) {
    if (AtEnd() || _words[_next].text != word) return false;
    ++_next;
    return true;
}

std::string Arguments::Word() {
    if (AtEnd()) throw std::runtime_error("an argument is missing");
    return _words[_next++].text;
}

float Arguments::Number() {
    return ParseNumber<float>(Word(), "a number");
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

int Arguments::Integer() {
    return ParseNumber<int>(Word(), "a whole number");
}

Engine::Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so x is taken before y; arguments in parentheses would
    // have no set order.
    return {Number(), Number()};
}

Engine::Vec3 Arguments::Position() {
    return {Number(), Number(), Number()};
}

Engine::Json Arguments::Value() {
    const std::string first = Word();
    const std::size_t start = _words[_next - 1].start;
    const bool isOneWord = AtEnd();
    _next = _words.size();
    try {
        // Parses the raw text, since splitting drops the quotes: {"a": 1} was stored as {a: and
        // 1}.
        return Engine::Json::Parse(std::string_view(_line).substr(start, _words.back().end - start));
    } catch (const Engine::JsonError&) {
        // So door becomes a string, but {a or two bare words rethrow the parse error.
        if (!isOneWord || _line[start] == '{' || _line[start] == '[') throw;
        return first;
    }
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw std::runtime_error(fmt::format("\"{}\" is one argument too many", _words[_next].text));
}

}  // namespace Drive
