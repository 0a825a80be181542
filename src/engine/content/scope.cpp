/*
 * Turns the address of a JSON value into a readable path for errors, and looks up parameter names
 * from the innermost scope outwards. Parameters only point at the JSON and at the scope that wrote
 * it, so both must outlive the scope that declares them.
 */
#include "engine/content/scope.h"

#include "engine/content/node.h"

namespace Engine {
namespace {

/// Paths are only needed for errors, so they are searched for and not kept.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
    // Compares addresses, not contents, so a copy of a value is not found. Element 2 of the root's
    // member "children" gives "/children/2".
    if (&from == &wanted) return "";
    if (from.IsArray()) {
        for (size_t i = 0; i < from.AsArray().size(); ++i) {
            if (const auto rest = PathTo(wanted, from.AsArray()[i])) return "/" + std::to_string(i) + *rest;
        }
    } else if (from.IsObject()) {
        for (const Json::Member& member : from.AsObject()) {
            if (const auto rest = PathTo(wanted, member.value)) return "/" + member.key + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Document::Locate(const Json& value) const {
    // A value from outside this document ends up as "/", just as the root does.
    const std::string path = PathTo(value, root).value_or("");
    return file + ": " + (path.empty() ? "/" : path);
}

const Scope::Parameter* Scope::FindParameter(std::string_view name, const Json* asker) const {
    for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter) {
        if (parameter->name == name && (!asker || parameter->value != asker)) return &*parameter;
    }
    return outer ? outer->FindParameter(name, asker) : nullptr;
}

void Scope::Declare(const Json& object, const Scope& writer) {
    if (!object.IsObject()) Node(object, writer).Fail("expected an object");
    for (const Json::Member& member : object.AsObject()) parameters.push_back({member.key, &member.value, &writer});
}

}  // namespace Engine
