/*
 * Parses JSON text by letting nlohmann's SAX parser call a builder, which puts each value straight
 * into an Engine tree. A stack of pointers tracks the open containers, and the last key read waits
 * until its value arrives. Errors leave as JsonError exceptions, so the parser's returned flag is
 * not needed.
 */
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

/// Builds a `Json` from the parser's stream of tokens.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Non-negative integers arrive here. Up to 9223372036854775807 they stay whole; a larger
        // one becomes a double and may lose digits.
        return Add(std::in_range<int64_t>(value) ? Json(static_cast<int64_t>(value))
                                                 : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (_open.back()->Find(name)) throw JsonError("the member \"" + Log::Excerpt(name) + "\" is given twice");
        // Place uses the key as soon as the value starts, so keys inside a nested object can
        // overwrite it.
        _key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The message quotes the bytes last read, which may be anything, and as many as the file holds.
        const std::string message = error.what();
        // Drops the library's bracketed prefix, which ends in "] ", and keeps the description.
        throw JsonError(Log::Excerpt(std::string_view(message).substr(message.find("] ") + 2), 160));
    }

private:
    static constexpr size_t MaxDepth = 200;  ///< Values are copied and freed by recursion.

    Json& Place(Json value) {
        if (_open.empty()) return result = std::move(value);
        // Only the innermost container grows. Its ancestors' vectors stay still until it closes,
        // so the pointers in the stack remain valid.
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.Append(std::move(value)) : parent.Set(_key, std::move(value));
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // With 200 containers open, the next one is refused before it is placed.
        if (_open.size() == MaxDepth) throw JsonError("the text is nested too deeply");
        _open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
    std::string _key;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    // A member of a local is not moved implicitly, so without std::move the whole tree would be
    // copied.
    return std::move(builder.result);
}

}  // namespace Engine
