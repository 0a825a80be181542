/*
 * Builds a tree of scene objects from content files in four passes that share one builder's state.
 * Applying the files creates the objects, sets their properties and collects component values in
 * `_plans`, with templates and children recursing back into `Apply`. Two more passes walk the
 * finished tree to create the components and load their fields, and the last calls `OnBuilt`. The
 * planned nodes point into `_scopes`, so the builder has to live until loading is done.
 */
#include "engine/content/object_builder.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Engine {
namespace {

constexpr int MaxTemplateDepth = 32;

std::string DefaultObjectName(std::string_view templateId) {
    // "props/lamps/Desk" gives "Desk". Without a slash `rfind` returns npos, and npos + 1 wraps to
    // 0, so the whole id is the name.
    return std::string(templateId.substr(templateId.rfind('/') + 1));
}

/// Keys that steer the building and say nothing of the object itself.
bool IsBuildKey(std::string_view key) {
    static constexpr std::string_view Keys[] = {"template", "with",   "params", "palette", "children",
                                                "set",      "repeat", "as",     "if"};
    return std::ranges::find(Keys, key) != std::end(Keys);
}

// Runs once the fields of the whole tree are loaded. An object's own components are told before
// those of its children.
void AnnounceBuilt(const SceneObject& object) {
    for (const auto& component : object.Components()) component->OnBuilt();
    for (const auto& child : object.Children()) AnnounceBuilt(*child);
}

template <class T>
T ReadValue(const Node& node) {
    T value{};
    ReadField(node, value);
    return value;
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildTemplate(Content& content, const Template& source) {
    return ObjectBuilder(content).Build(content.RequireFile(AssetKinds::Template, source.Id()), source.Id());
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(Content& content, const SceneRef& scene) {
    const std::string file = content.RequireFile(AssetKinds::Scene, scene.Id());
    std::unique_ptr<SceneObject> holder = ObjectBuilder(content).Build(file, scene.Id());
    if (!holder->Components().empty()) content.Open(file).Fail("a scene's components belong on its children");
    return holder;
}

std::unique_ptr<SceneObject> ObjectBuilder::Build(const std::string& file, std::string_view id) {
    auto root = std::make_unique<SceneObject>(DefaultObjectName(id));
    ApplyFile(*root, file, _content.ProjectScope(), std::nullopt);
    CreateComponents(*root);
    LoadComponents(*root);
    AnnounceBuilt(*root);
    return root;
}

void ObjectBuilder::ApplyFile(SceneObject& object, const std::string& file, const Scope& outer,
                              const std::optional<Node>& arguments) {
    const Node source = _content.Open(file);
    // A deque keeps its elements in place when it grows at the end, so nodes can point to scopes
    // and this reference survives the `emplace_back` below.
    Scope& scope = _scopes.emplace_back(Scope{source.GetScope().document, &outer, &object});
    const Node root(source.Raw(), scope);

    if (const std::optional<Node> palette = root.Find("palette")) {
        const Node values = _content.Open(_content.RequireFile(AssetKinds::Text, ReadValue<TextAsset>(*palette).Id()));
        // The values get a scope with their own document, so that an error in them is located in
        // the palette's file.
        scope.Declare(values.Raw(), _scopes.emplace_back(Scope{values.GetScope().document, &scope, &object}));
    }
    if (const std::optional<Node> defaults = root.Find("params")) scope.Declare(defaults->Raw(), scope);
    if (arguments) {
        // Arguments are checked against what the palette and the defaults have declared, so those
        // two have to come first.
        for (size_t i = 0; i < arguments->Size(); ++i) {
            if (!scope.FindParameter(arguments->KeyAt(i)))
                arguments->Fail(fmt::format("{} has no parameter \"{}\"", file, arguments->KeyAt(i)));
        }
        // Declared with the caller's scope, because the arguments were written there and use its
        // names.
        scope.Declare(arguments->Raw(), arguments->GetScope());
    }
    Apply(object, root);
}

void ObjectBuilder::Apply(SceneObject& object, const Node& node) {
    // The template goes first, so that this node's own properties and component layers come on top
    // of it. Children follow, and "set" comes last because it may address children from the
    // template as well as those just added.
    if (const std::optional<Node> id = node.Find("template")) {
        ApplyTemplate(object, node, *id);
    } else if (node.Find("with")) {
        node.Fail("\"with\" needs a \"template\"");
    }
    if (&node.Raw() != &node.GetScope().document->root && (node.Find("params") || node.Find("palette"))) {
        node.Fail("\"params\" and \"palette\" belong at the top of a file");
    }

    for (size_t i = 0; i < node.Size(); ++i) {
        const std::string_view key = node.KeyAt(i);
        if (IsBuildKey(key)) continue;
        if (key.starts_with('$')) {
            PlanComponent(object, TypeFromParameter(key.substr(1), node[i]), node[i]);
        } else if (_content.Types().Find(key.substr(0, key.find('#')))) {
            PlanComponent(object, key, node[i]);
        } else {
            ApplyProperty(object, key, node[i]);
        }
    }
    if (const std::optional<Node> children = node.Find("children")) AddChildren(object, *children);
    if (const std::optional<Node> overrides = node.Find("set")) ApplyOverrides(object, *overrides);
}

std::string ObjectBuilder::TypeFromParameter(std::string_view name, const Node& fields) const {
    const Scope::Parameter* parameter = fields.GetScope().FindParameter(name);
    if (!parameter || !parameter->value) fields.Fail(fmt::format("there is no parameter \"{}\"", name));
    // Read in the scope of whoever wrote the parameter, so that names in it resolve there and an
    // error points there.
    const Node type(*parameter->value, *parameter->writer);
    if (!_content.Types().Find(type.AsString()))
        type.Fail(fmt::format("unknown component type \"{}\"", type.AsString()));
    return type.AsString();
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const Node& node, const Node& id) {
    const std::string file = _content.FindFile(AssetKinds::Template, id.AsString());
    if (file.empty()) id.Fail(fmt::format("there is no template \"{}\"", id.AsString()));
    // Counts nesting, not uses: the count drops again on the way out, so sibling templates do not
    // add up. The 33rd nested level fails.
    if (++_templateDepth > MaxTemplateDepth) id.Fail("the template contains itself");
    // Done before the file is applied, so that a "name" can still replace it. A nested template
    // then finds a name and leaves it alone.
    if (object.Name().empty()) object.SetName(DefaultObjectName(id.AsString()));
    ApplyFile(object, file, node.GetScope(), node.Find("with"));
    --_templateDepth;
}

void ObjectBuilder::ApplyProperty(SceneObject& object, std::string_view key, const Node& value) {
    if (key == "name") {
        object.SetName(value.AsString());
    } else if (key == "position") {
        object.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadValue<Vec3>(value));
    } else if (key == "active") {
        object._isActiveSelf = value.AsBool();
    } else if (key == "static") {
        object.SetStatic(value.AsBool());
    } else if (key == "tag") {
        object.SetTag(value.AsString());
        if (!_content.IsTag(object.Tag()))
            value.Fail(fmt::format("there is no tag \"{}\" in project.json", object.Tag()));
    } else if (key == "layer") {
        const std::optional<int> layer = _content.FindLayer(value.AsString());
        if (!layer) value.Fail(fmt::format("there is no layer \"{}\" in project.json", value.AsString()));
        object.SetLayer(*layer);
    } else {
        value.Fail(fmt::format("unknown property or component type \"{}\"", key));
    }
}

void ObjectBuilder::ApplyOverrides(SceneObject& object, const Node& overrides) {
    for (size_t i = 0; i < overrides.Size(); ++i) {
        SceneObject* target = object.FindChild(overrides.KeyAt(i));
        // A path may lead out of the object, so the target has to lie below it. The object itself
        // may be overridden, but not removed with null.
        if (!target || (target == &object ? overrides[i].IsNull() : !target->IsBelow(object)))
            overrides[i].Fail(fmt::format("there is no child \"{}\"", overrides.KeyAt(i)));
        if (overrides[i].IsNull()) {
            // The removed object's entry stays behind in `_plans`, so the later passes have to
            // walk the tree and not the map.
            target->Detach();
        } else {
            Apply(*target, overrides[i]);
        }
    }
}

// Adds a layer of values to the component planned under `key`. The whole key identifies it, while
// the type is only the part before '#': "Light" and "Light#2" are two components of one type. Null
// drops the component with all its layers, and planning the key again later starts afresh at the
// end of the list.
void ObjectBuilder::PlanComponent(SceneObject& object, std::string_view key, const Node& values) {
    std::vector<PlannedComponent>& plan = _plans[&object];
    if (values.IsNull()) {
        std::erase_if(plan, [key](const PlannedComponent& planned) { return planned.key == key; });
        return;
    }
    if (!values.IsObject()) values.Fail("expected the component's fields in an object");
    const auto planned = std::ranges::find(plan, key, &PlannedComponent::key);
    (planned != plan.end() ? *planned : plan.emplace_back(PlannedComponent{std::string(key)}))
        .layers.push_back(values.WithOwner(&object));
}

/// A list may hold lists and nulls, so that a parameter can stand for any number of children.
void ObjectBuilder::AddChildren(SceneObject& parent, const Node& node) {
    if (node.IsNull()) return;
    if (node.IsArray()) {
        for (const Node& child : node.Elements()) AddChildren(parent, child);
        return;
    }

    const std::optional<Node> repeat = node.Find("repeat");
    if (!repeat) return AddChild(parent, node);
    const Json* counterName = node.Raw().Find("as");
    if (counterName && !counterName->IsString()) node.Fail("\"as\" names the counter");
    const Scope& outer = node.GetScope();
    // With "repeat": 3 the counter runs through 0, 1 and 2, and zero or less adds nothing. Each
    // copy has its own scope, so its expressions see their own counter, while the root stays the
    // same for paths that start with a slash.
    for (int i = 0, count = repeat->AsInt(); i < count; ++i) {
        const Scope::Parameter counter{counterName ? std::string_view(counterName->AsString()) : "i", nullptr, nullptr,
                                       static_cast<double>(i)};
        AddChild(parent, Node(node.Raw(), _scopes.emplace_back(Scope{outer.document, &outer, outer.root, {counter}})));
    }
}

void ObjectBuilder::AddChild(SceneObject& parent, const Node& node) {
    // Evaluated in the child's scope, so a repeated child can test its counter. Null, false and a
    // computed 0 leave the child out.
    const std::optional<Node> condition = node.Find("if");
    if (condition && (condition->IsNull() || ((condition->IsBool() || condition->IsNumber()) && !condition->AsBool())))
        return;

    SceneObject& child = parent.Adopt(std::make_unique<SceneObject>(""));
    _plans.erase(&child);  // A removed object may have had this address.
    Apply(child, node);
    if (child.Name().empty()) child.SetName("Object");
}

void ObjectBuilder::CreateComponents(SceneObject& object) {
    for (const PlannedComponent& planned : _plans[&object]) {
        const Registry::Entry& type = *_content.Types().Find(planned.key.substr(0, planned.key.find('#')));
        if (!type.component) planned.layers.back().Fail(fmt::format("{} is no component", planned.key));
        // The cast holds because the registry sets `component` only for classes derived from
        // `Component`, which the check above has tested. Ownership passes to the object here.
        object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())), *type.component,
                      planned.key);
    }
    for (const auto& child : object.Children()) CreateComponents(*child);
}

void ObjectBuilder::LoadComponents(SceneObject& object) {
    const std::vector<PlannedComponent>& plan = _plans[&object];
    for (size_t i = 0; i < plan.size(); ++i) {
        // Components and plans are paired by position, so the components have to stand in the
        // order of the plan, with nothing added or removed since `CreateComponents`.
        Component& component = *object.Components()[i];
        for (const Node& layer : plan[i].layers) {
            if (const std::optional<Node> isEnabled = layer.Find("enabled")) component.SetEnabled(isEnabled->AsBool());
        }
        Fields::Load(component, plan[i].layers, {"enabled"});
    }
    for (const auto& child : object.Children()) LoadComponents(*child);
}

}  // namespace Engine
