/*
 * Runs a type's `Describe` for different ends, chosen by what is set on `Fields` beforehand:
 * layers to load, a resolver to inject, a subject to find an operation, a list of lines to
 * document. While loading, `Visit` reads each field and collects its name. `RejectUnknownMembers`
 * compares against those names, so it has to come after the visits.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include "engine/base/json.h"

namespace Engine {

void Fields::BeginLoad(std::span<const Node> layers, std::initializer_list<std::string_view> reserved) {
    constexpr size_t UsualFieldCount = 32;
    _layers = layers;
    _names.reserve(UsualFieldCount);
    // Starting with the reserved names makes them pass as known.
    _names.assign(reserved);
}

void Fields::Visit(std::string_view name, void* value, Reader read, const TypeInfo& type, bool isRequired) {
    if (_documentation)
        _documentation->push_back(fmt::format("{}: {}{}", name, type.name, isRequired ? " (required)" : ""));
    if (_layers.empty()) return;

    _names.push_back(name);
    const std::optional<Node> node = FindValue(name);
    // A null counts as missing and still hides the layers behind it: over a base's 5 it leaves the
    // field's default, or fails if the field is required.
    if (node && !node->IsNull()) {
        read(*node, value);
    } else if (isRequired) {
        _layers.back().Fail(fmt::format("\"{}\" is missing", name));
    }
}

std::optional<Node> Fields::FindValue(std::string_view name) const {
    // Goes from the last layer back, as later ones override earlier ones.
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (std::optional<Node> node = layer->Find(name)) return node;
    }
    return std::nullopt;
}

void Fields::Check(std::string_view name, bool isValid, std::string_view message) const {
    // Without layers nothing was loaded, so there is nothing to judge. The error points to the
    // value itself, or to the last layer when the field is absent.
    if (!isValid && !_layers.empty())
        FindValue(name).value_or(_layers.back()).Fail(fmt::format("\"{}\" {}", name, message));
}

void Fields::RejectUnknownMembers() const {
    for (const Node& layer : _layers) {
        for (size_t i = 0; i < layer.Size(); ++i) {
            if (std::ranges::find(_names, layer.KeyAt(i)) != _names.end()) continue;
            layer.Fail(
                fmt::format("unknown field \"{}\"; the fields are: {}", layer.KeyAt(i), fmt::join(_names, ", ")));
        }
    }
}

bool Fields::WantsOperation(std::string_view name) {
    if (_documentation) _documentation->push_back(fmt::format("{}(): operation", name));
    // While injecting, `_subject` is a type's name, which an operation of the same name must not
    // match.
    return !_resolver && name == _subject;
}

void Fields::InjectFields(Described& target, std::string_view typeName, Resolver& resolver) {
    Fields fields;
    fields._resolver = &resolver;
    fields._subject = typeName;
    target.Describe(fields);
}

std::optional<Operation> Fields::FindOperation(Described& target, std::string_view name) {
    Fields fields;
    fields._subject = name;
    // With no layers set, `Visit` reads nothing, so the search leaves the target's fields as they
    // are.
    target.Describe(fields);
    return std::move(fields._operation);
}

std::vector<std::string> Fields::Document(Described& target) {
    std::vector<std::string> lines;
    Fields fields;
    fields._documentation = &lines;
    target.Describe(fields);
    return lines;
}

}  // namespace Engine
