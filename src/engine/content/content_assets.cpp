// How the content finds and loads data assets.

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Engine {
namespace {

// Both "units/foes#orc" and "units/foes" give "units/foes.json".
std::string DataFileOf(std::string_view id) {
    return fmt::format("{}.json", id.substr(0, id.find('#')));
}

}  // namespace

// A file with an "assets" member is a collection and is no asset itself; its members are reached
// by "file#name". A file without one is the asset, and a "#name" into it finds nothing.
std::optional<Node> Content::FindAssetNode(std::string_view id) {
    if (!HasFile(DataFileOf(id))) return std::nullopt;
    const Node root = Open(DataFileOf(id));
    const std::optional<Node> collection = root.Find("assets");
    const size_t mark = id.find('#');
    if (mark == std::string_view::npos) return collection ? std::nullopt : std::optional(root);
    return collection ? collection->Find(id.substr(mark + 1)) : std::nullopt;
}

bool Content::HasAsset(std::string_view id) {
    return _assets.contains(id) || FindAssetNode(id);
}

std::vector<std::string> Content::AssetIdsIn(std::string_view file) {
    const std::optional<Node> collection = Open(DataFileOf(file)).Find("assets");
    if (!collection) return {std::string(file)};
    std::vector<std::string> ids;
    for (size_t i = 0; i < collection->Size(); ++i) ids.push_back(fmt::format("{}#{}", file, collection->KeyAt(i)));
    return ids;
}

/// The collection's own values, then the chain of bases, then the asset's.
std::vector<Node> Content::AssetLayers(std::string_view id) {
    // A circle is noticed by length alone: 16 bases pass, the 17th fails.
    constexpr size_t MaxBases = 16;
    const std::optional<Node> own = FindAssetNode(id);
    if (!own) throw ContentError(fmt::format("there is no data asset \"{}\"", id));

    std::vector<Node> layers{*own};
    while (const std::optional<Node> base = layers.front().Find("base")) {
        const std::optional<Node> inherited = FindAssetNode(base->AsString());
        if (!inherited) base->Fail(fmt::format("there is no data asset \"{}\"", base->AsString()));
        if (layers.size() > MaxBases) base->Fail("the bases form a circle");
        layers.insert(layers.begin(), *inherited);
    }
    // Added after the loop, which looks for "base" in the front layer. Only the asset's own
    // collection counts; the shared values of a base's collection are not inherited.
    if (id.find('#') != std::string_view::npos) layers.insert(layers.begin(), Open(DataFileOf(id)));
    return layers;
}

std::unique_ptr<DataAsset> Content::CreateAsset(std::string_view id) {
    const std::vector<Node> layers = AssetLayers(id);
    // The nearest type wins: the asset's own, then its bases', then the collection's. With none,
    // the asset's own node is passed on, so the missing "type" is reported there.
    const auto typed =
        std::find_if(layers.rbegin(), layers.rend(), [](const Node& layer) { return layer.Find("type").has_value(); });
    std::unique_ptr<DataAsset> asset =
        Detail::CreateNamedType<DataAsset>(typed != layers.rend() ? *typed : layers.back());
    asset->_assetId = id;
    return asset;
}

void Content::FillAsset(DataAsset& asset) {
    // These names steer the loading and are reserved, or they would count as unknown fields.
    Fields::Load(asset, AssetLayers(asset.AssetId()), {"type", "base", "assets"});
    asset.OnLoaded();
}

DataAsset& Content::LoadAsset(std::string_view id) {
    if (const auto loaded = _assets.find(id); loaded != _assets.end()) return *loaded->second;

    // Listed before it is filled, so that two assets may refer to each other.
    const auto entry = _assets.emplace(id, CreateAsset(id)).first;
    // A failed asset must not stay listed, or the next call would return it half filled.
    try {
        FillAsset(*entry->second);
    } catch (...) {
        _assets.erase(entry);
        throw;
    }
    return *entry->second;
}

// A `Ref` to a shared asset tests false afterwards. The parsed files stay in `_openFiles`, so a
// later load builds new instances from them.
void Content::UnloadAssets() {
    _assets.clear();
}

}  // namespace Engine
