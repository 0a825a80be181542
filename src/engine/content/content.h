#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/base/type_info.h"
#include "engine/content/asset_id.h"
#include "engine/content/described.h"
#include "engine/content/node.h"
#include "engine/content/scope.h"
#include "engine/scene/world.h"

namespace Engine {

/// The content folder: its files by id, the project's settings and the loaded data assets.
/// Only files found at the start can be named, so no id reaches outside the folder. Failures are `ContentError`s.
class Content {
public:
    Content(const Registry& registry, const std::vector<std::string>& folders);

    const Registry& Types() const { return _registry; }

    // Files, named by their path inside the content.

    bool HasFile(std::string_view file) const { return _files.contains(file); }
    std::string ReadFile(std::string_view file) const;
    /// Adds a file that exists in memory only.
    void AddFile(std::string file, std::string text);
    /// The ids of all files below `folder` that end in `extension`, sorted. A folder is an asset's label.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;
    /// The root of a JSON file, to read with located errors. It stays valid as long as the content.
    Node Open(std::string_view file);

    /// The file behind an id, or empty when there is none.
    std::string FindFile(const AssetKind& kind, std::string_view id) const;
    std::string RequireFile(const AssetKind& kind, std::string_view id) const;
    template <const AssetKind& Kind>
    bool Has(const AssetId<Kind>& asset) const {
        return !FindFile(Kind, asset.Id()).empty();
    }
    /// The bytes of a picture, a sound or a text.
    template <const AssetKind& Kind>
    std::string Read(const AssetId<Kind>& asset) const {
        return ReadFile(RequireFile(Kind, asset.Id()));
    }

    // Data assets.

    /// The one shared instance.
    template <class T = DataAsset>
    T& Load(std::string_view id) {
        return As<T>(LoadAsset(id));
    }
    /// Every asset of a collection file, in its order.
    template <class T = DataAsset>
    std::vector<T*> LoadAll(std::string_view collection) {
        std::vector<T*> assets;
        for (const std::string& id : AssetIdsIn(collection)) assets.push_back(&Load<T>(id));
        return assets;
    }
    /// Every `T` among the assets of the data files below `folder`.
    template <class T>
    std::vector<T*> LoadFolder(std::string_view folder) {
        std::vector<T*> assets;
        for (const std::string& file : List(folder)) {
            for (DataAsset* asset : LoadAll(file)) {
                if (T* typed = dynamic_cast<T*>(asset)) assets.push_back(typed);
            }
        }
        return assets;
    }
    /// A fresh instance for the caller alone.
    template <class T>
    std::unique_ptr<T> LoadCopy(std::string_view id) {
        std::unique_ptr<DataAsset> asset = CreateAsset(id);
        T& typed = As<T>(*asset);
        FillAsset(*asset);
        static_cast<void>(asset.release());
        return std::unique_ptr<T>(&typed);
    }
    bool HasAsset(std::string_view id);
    /// The ids in a data file: its own, or those of its collection.
    std::vector<std::string> AssetIdsIn(std::string_view file);
    void UnloadAssets();

    // The settings of project.json.

    std::optional<int> FindLayer(std::string_view name) const;
    std::string_view LayerName(int layer) const { return _layers.at(static_cast<size_t>(layer)); }
    bool IsTag(std::string_view tag) const;
    /// The parameters that all content sees.
    const Scope& ProjectScope() const { return *_projectScope; }

    /// Every template that a loaded field has named, so that a check can build them all.
    std::set<std::string>& NamedTemplates() { return _namedTemplates; }

private:
    struct File {
        std::string pathOnDisk;
        std::string text;  ///< For one in memory.
    };

    struct OpenFile {
        Document document;
        Scope scope;
    };

    template <class T>
    static T& As(DataAsset& asset) {
        if (T* typed = dynamic_cast<T*>(&asset)) return *typed;
        throw ContentError(asset.AssetId() + " is no " + std::string(TypeOf<T>().name));
    }

    void LoadProject();
    std::optional<Node> FindAssetNode(std::string_view id);
    std::vector<Node> AssetLayers(std::string_view id);
    DataAsset& LoadAsset(std::string_view id);
    std::unique_ptr<DataAsset> CreateAsset(std::string_view id);
    void FillAsset(DataAsset& asset);

    const Registry& _registry;
    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, OpenFile, std::less<>> _openFiles;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> _assets;
    std::set<std::string> _namedTemplates;
    std::vector<std::string> _layers;
    std::vector<std::string> _tags;
    const Scope* _projectScope = nullptr;
};

}  // namespace Engine
