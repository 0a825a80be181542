/*
 * Reads parameter names and conditions from text. A condition starts as a plain or negated name,
 * and a comparison sign, if found, replaces its name, test and threshold.
 */
#include "engine/animation/parameter.h"

#include <charconv>

#include "engine/content/node.h"

namespace Engine {

void ReadField(const Node& node, ParameterId& id) {
    id = node.AsString();
}

void ReadField(const Node& node, ParameterCondition& condition) {
    using Test = ParameterCondition::Test;
    constexpr std::pair<std::string_view, Test> Signs[] = {
        {" > ", Test::Above}, {" < ", Test::Below}, {" == ", Test::Equal}, {" != ", Test::Unequal}};

    const std::string text = node.AsString();
    const bool isNegated = text.starts_with('!');
    // The threshold stays 0 here, so "Name" holds for any value but 0 and "!Name" holds for 0
    // alone.
    condition = {
        .name = text.substr(isNegated ? 1 : 0), .parameter = {}, .test = isNegated ? Test::Equal : Test::Unequal};
    for (const auto& [sign, test] : Signs) {
        const size_t place = text.find(sign);
        if (place == std::string::npos) continue;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + place + sign.size(), end, condition.threshold);
        // The number must reach the end of the text: "Speed > 0.5" passes, "Speed > 0.5x" fails.
        if (parsed.ec != std::errc() || parsed.ptr != end) node.Fail("a comparison must end in a number");
        condition.name = text.substr(0, place);
        condition.test = test;
    }
    // Set last, so that the hash is of the name without its sign and number.
    condition.parameter = condition.name;
}

}  // namespace Engine
