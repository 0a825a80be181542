// Reads the fields that hold plain values and name assets.

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Engine {
namespace {

// A lone number is accepted in place of an array. Otherwise the count must match exactly: [1, 2]
// fails for a Vec3.
template <class Vector>
Vector ReadVector(const Node& node) {
    if (node.IsNumber()) return Vector(node.AsFloat());
    if (!node.IsArray() || node.Size() != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = node[axis].AsFloat();
    return vector;
}

LayerMask ReadLayerList(const Node& node) {
    LayerMask mask;
    for (const Node& name : node.Elements()) {
        const std::optional<int> layer = GetContent().FindLayer(name.AsString());
        if (!layer) name.Fail(fmt::format("there is no layer \"{}\"", name.AsString()));
        // `With` hands back a mask, so the result has to be stored again to gather the layers.
        mask = mask.With(*layer);
    }
    return mask;
}

}  // namespace

void ReadField(const Node& node, bool& value) {
    value = node.AsBool();
}
void ReadField(const Node& node, int& value) {
    value = node.AsInt();
}
void ReadField(const Node& node, int64_t& value) {
    value = node.AsInt64();
}
void ReadField(const Node& node, float& value) {
    value = node.AsFloat();
}
void ReadField(const Node& node, double& value) {
    value = node.AsDouble();
}
void ReadField(const Node& node, std::string& value) {
    value = node.AsString();
}
void ReadField(const Node& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}
void ReadField(const Node& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}
void ReadField(const Node& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}

void ReadField(const Node& node, Quat& value) {
    // Checked here because ReadVector would also take a lone number, which says nothing clear
    // about a rotation.
    if (!node.IsArray()) node.Fail("expected 3 angles");
    value = Euler(ReadVector<Vec3>(node));
}

void ReadField(const Node& node, Color& value) {
    const std::optional<Color> color = Color::FromHex(node.AsString());
    if (!color) node.Fail("expected a colour such as \"#ff8800\"");
    value = *color;
}

void ReadField(const Node& node, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const Node& key : node.Elements()) {
        // A missing slope is passed on as nullopt and not as 0, so the curve can tell it from a
        // flat one.
        if (!key.IsArray() || key.Size() < 2 || key.Size() > 3)
            key.Fail("expected [time, value] or [time, value, slope]");
        // Times must rise strictly: [[0, 1], [0, 2]] fails at its second key, because 0 <= 0.
        if (!keys.empty() && key[0].AsFloat() <= keys.back().time) key.Fail("the times must rise");
        keys.push_back(
            {key[0].AsFloat(), key[1].AsFloat(), key.Size() == 3 ? std::optional(key[2].AsFloat()) : std::nullopt});
    }
    value = Curve(std::move(keys));
}

// Takes "all", a list of layers, or an object whose "except" list is inverted: {"except": ["A"]}
// gives every layer but A.
void ReadField(const Node& node, LayerMask& value) {
    if (node.IsString() && node.AsString() == "all") {
        value = LayerMask::All();
    } else {
        value = node.IsObject() ? ~ReadLayerList(node.Require("except")) : ReadLayerList(node);
    }
}

// Blank names hold a place but cannot be chosen. With {"a", "", "c"}, "c" gives 2, an empty string
// fails, and the message offers only a and c.
size_t Detail::ReadEnumIndex(const Node& node, std::span<const std::string_view> names) {
    const std::string name = node.AsString();
    const auto found = std::ranges::find(names, name);
    if (!name.empty() && found != names.end()) return found - names.begin();

    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    // No return follows, so this relies on `Fail` not coming back. So do the readers above that
    // dereference an optional after their check.
    node.Fail(fmt::format("\"{}\" is none of: {}", name, fmt::join(choices, ", ")));
}

std::string Detail::ReadAssetId(const Node& node, const AssetKind& kind) {
    // Null is a valid way to name no asset and gives an empty id. Any other id must have a file,
    // so a misspelt one fails here, at the node that holds it, and not at its first use.
    if (node.IsNull()) return {};
    std::string id = node.AsString();
    if (GetContent().FindFile(kind, id).empty()) node.Fail(fmt::format("there is no {} \"{}\"", kind.name, id));
    // Kinds are told apart by address, so `kind` must be the shared object itself and not a copy
    // of it.
    if (&kind == &AssetKinds::Template) GetContent().NamedTemplates().insert(id);
    return id;
}

DataAsset& Detail::ReadDataAsset(const Node& node) {
    const std::string id = node.AsString();
    // Asked before loading, so that the error points at the node that names the asset.
    if (!GetContent().HasAsset(id)) node.Fail(fmt::format("there is no data asset \"{}\"", id));
    return GetContent().Load(id);
}

// The caller owns the result. `create` is not given the node, so the caller still has to read the
// object's fields.
std::unique_ptr<Described> Detail::CreateDescribed(const Node& type) {
    const Registry::Entry* entry = GetContent().Types().Find(type.AsString());
    if (!entry) type.Fail(fmt::format("unknown type \"{}\"", type.AsString()));
    if (entry->component) type.Fail("a component belongs on an object");
    return entry->create();
}

void Detail::FailWrongType(const Node& node, const TypeInfo& expected) {
    node.Fail(fmt::format("\"{}\" is no {}", node.AsString(), expected.name));
}

}  // namespace Engine
