/*
 * Checks that text of unknown content can be put into a log or an error message without breaking
 * it. The first test feeds byte sequences straight to the escaping function, and the others
 * provoke JSON parse errors and inspect the message that comes out. Together they require
 * printable output and a bounded length.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/json.h"

namespace Engine {
namespace {

TEST(PrintableText, KeepsUtf8AndEscapesControlsAndEveryMalformedByte) {
    // Valid UTF-8 passes unchanged, while a malformed sequence is escaped byte by byte. In "\xC3("
    // the lead byte lacks its continuation, so it alone is escaped and the bracket survives. ED A0
    // 80 would decode to the surrogate U+D800, and F4 90 80 80 to U+110000, just past the last
    // code point.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain ç € 🧗", "plain ç € 🧗"},
        {"line\nbreak\x7F", "line\\x0Abreak\\x7F"},
        {"\xFE\xFF", "\\xFE\\xFF"},
        {"cut \xC3", "cut \\xC3"},
        {"\xC3(", "\\xC3("},
        {"overlong \xC0\xAF \xE0\x80\x80", "overlong \\xC0\\xAF \\xE0\\x80\\x80"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond \xF4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(Log::Printable(text), printable) << text;
}

TEST(PrintableText, AParseErrorQuotesTheBytesOfTheTextEscaped) {
    try {
        Json::Parse("{\"a\": \"\xFE\x01\"}");
        FAIL();
    } catch (const JsonError& error) {
        const std::string_view message = error.what();
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned they fail the second.
        EXPECT_TRUE(std::ranges::all_of(message, [](char byte) { return byte >= 0x20 && byte < 0x7F; })) << message;
        EXPECT_NE(message.find("\\xFE"), std::string_view::npos) << message;
    }
}

TEST(PrintableText, AnErrorAboutAHugeTextQuotesAShortExcerptOfIt) {
    const std::string huge(20 << 20, 'x');
    // Two ways to fail with 20 MiB in hand: a string that is never closed, and a long key that
    // occurs twice.
    for (const std::string& text : {"{\"a\": \"" + huge, "{\"" + huge + "\": 1, \"" + huge + "\": 2}"}) {
        try {
            Json::Parse(text);
            FAIL();
        } catch (const JsonError& error) {
            EXPECT_LT(std::string_view(error.what()).size(), 300) << std::string_view(error.what()).substr(0, 300);
        }
    }
    // The limit counts characters of the source, not bytes or escaped output. Three euro signs and
    // a newline exceed 2, so dots are added; two signs and a newline are exactly 3, so nothing is
    // cut although the newline grows to four characters.
    EXPECT_EQ(Log::Excerpt("€€€\n", 2), "€€...");
    EXPECT_EQ(Log::Excerpt("€€\n", 3), "€€\\x0A");
}

}  // namespace
}  // namespace Engine
