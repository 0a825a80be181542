#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/maths/vector.h"

namespace Drive {

/// The words of one line, taken from left to right. A missing or malformed word throws.
class Arguments {
public:
    /// Double quotes keep spaces in a word; a `#` before a word starts a comment.
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }
    std::size_t Remaining() const { return _words.size() - _next; }
    /// Takes the next word only if it is `word`.
    bool Accept(std::string_view word);

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    /// A number that is not negative.
    float Seconds();
    float SecondsOr(float fallback) { return AtEnd() ? fallback : Seconds(); }
    int Integer();
    Engine::Vec2 Point();
    Engine::Vec3 Position();
    /// The rest of the line as JSON. One word that is not JSON counts as a string.
    Engine::Json Value();

    /// Throws if words are left over.
    void ExpectEnd() const;

private:
    struct Token {
        std::string text;
        std::size_t start = 0;
        std::size_t end = 0;
    };

    std::string _line;
    std::vector<Token> _words;
    std::size_t _next = 0;
};

}  // namespace Drive
