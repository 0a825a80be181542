// Reads the fields that point into the scene: references and event listeners.

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/content/scope.h"

namespace Engine {
namespace {

/// The part of "path:Component" after the colon.
std::string ComponentKeyOf(const Node& reference) {
    const std::string text = reference.AsString();
    const size_t colon = text.find(':');
    return colon == std::string::npos ? "" : text.substr(colon + 1);
}

// Wraps a bool setter as an operation. The lambda holds a reference to `target`, so the caller
// pairs the operation with the target as its owner.
template <class T>
Operation MakeSwitch(T& target, void (T::*set)(bool)) {
    return {&TypeOf<bool>(), [&target, set](const void* isOn) { (target.*set)(*static_cast<const bool*>(isOn)); },
            [](const Node& node) -> std::shared_ptr<const void> { return std::make_shared<bool>(node.AsBool()); }};
}

// Without a component key, "SetActive" means the object itself, and another name goes to the first
// component that has such an operation. With a key, as in "../Door:Hinge", only components with
// that key are asked, and "SetEnabled" is taken before their own operations.
std::pair<LifeToken, Operation> FindCalledOperation(const Node& target, const Node& call) {
    SceneObject& object = Detail::ReadObject(target);
    const std::string key = ComponentKeyOf(target);
    const std::string name = call.AsString();
    if (key.empty() && name == "SetActive") return {object, MakeSwitch(object, &SceneObject::SetActive)};

    for (const auto& component : object.Components()) {
        if (!key.empty() && component->Key() != key) continue;
        if (!key.empty() && name == "SetEnabled") return {*component, MakeSwitch(*component, &Component::SetEnabled)};
        if (std::optional<Operation> operation = Fields::FindOperation(*component, name))
            return {*component, std::move(*operation)};
    }
    call.Fail(fmt::format("\"{}\" has no operation \"{}\"", target.AsString(), name));
}

Detail::BoundListener ReadListener(const Node& node, const TypeInfo* argumentType) {
    const Node call = node.Require("call");
    const std::optional<Node> argument = node.Find("argument");
    auto [owner, operation] = FindCalledOperation(node.Require("target"), call);
    // Catches stray members: "target", "call" and a misspelt "argumnt" make 3, but without an
    // "argument" only 2 are allowed.
    if (node.Size() > (argument ? 3U : 2U)) node.Fail("a listener has only \"target\", \"call\" and \"argument\"");

    if (argument) {
        if (!operation.readConstant) argument->Fail("the operation takes no argument that content can give");
        // The constant is read once, here, and shared by all calls. Whatever the event itself
        // passes is ignored.
        return {owner, [invoke = std::move(operation.call), constant = operation.readConstant(*argument)](const void*) {
                    invoke(constant.get());
                }};
    }
    // Without a constant the event's own argument is handed on as an untyped pointer, so its type
    // has to be exactly the operation's parameter. An operation with no parameter fits an event of
    // any type.
    if (operation.parameter && operation.parameter != argumentType)
        call.Fail(fmt::format("the operation needs an \"argument\": {}", operation.parameter->name));
    return {owner, std::move(operation.call)};
}

}  // namespace

SceneObject& Detail::ReadObject(const Node& node) {
    const std::string text = node.AsString();
    // "/Level:LevelInit" gives the path "/Level", which looks for "Level" from the scope's root.
    // Without the slash the search starts at the node's owner. `path` is a view of `text`, so
    // `text` has to stay alive.
    const std::string_view path = std::string_view(text).substr(0, text.find(':'));
    const bool isFromRoot = path.starts_with('/');
    SceneObject* start = isFromRoot ? node.GetScope().root : node.Owner();
    if (!start) node.Fail("a data asset cannot refer to a scene object");

    SceneObject* object = start->FindChild(path.substr(isFromRoot ? 1 : 0));
    if (!object) node.Fail(fmt::format("there is no object \"{}\" (seen from {})", path, start->Path()));
    return *object;
}

Component& Detail::ReadComponent(const Node& node, const TypeInfo& type, bool (*fits)(Component&)) {
    const std::string key = ComponentKeyOf(node);
    // Without a key the first component that fits is taken, so their order matters when several
    // do.
    for (const auto& component : ReadObject(node).Components()) {
        if ((key.empty() || component->Key() == key) && fits(*component)) return *component;
    }
    node.Fail(fmt::format("\"{}\" has no {}", node.AsString(), type.name));
}

std::vector<Detail::BoundListener> Detail::ReadListeners(const Node& node, const TypeInfo* argumentType) {
    std::vector<BoundListener> listeners;
    for (const Node& listener : node.IsArray() ? node.Elements() : std::vector{node})
        listeners.push_back(ReadListener(listener, argumentType));
    return listeners;
}

}  // namespace Engine
