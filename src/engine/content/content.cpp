/*
 * Indexes the files of the content folders once and serves them by path, as text or as parsed
 * JSON. The constructor fills `_files`, then reads project.json through the same `Open` that later
 * callers use. `Open` parses a file on first use and keeps it in `_openFiles`, whose entries the
 * returned nodes refer to. Files opened after the project get its scope as their outer one.
 */
#include "engine/content/content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/fields.h"

namespace Engine {

Content::Content(const Registry& registry, const std::vector<std::string>& folders) : _registry(registry) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder)) throw ContentError(fmt::format("{}: there is no such content folder", folder));
        // The empty last part makes the path end in a separator, so the cut below removes it too:
        // under "data" the file "data/sounds/click.ogg" becomes "sounds/click.ogg". A path found
        // in two folders goes to the later one.
        const fs::path root = fs::path(folder) / "";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file())
                _files[entry.path().generic_string().substr(root.string().size())] = {entry.path().string()};
        }
    }
    LoadProject();
}

void Content::LoadProject() {
    const Node project = Open("project.json");
    ReadField(project.Require("layers"), _layers);
    ReadField(project.Require("tags"), _tags);
    if (_layers.empty() || _layers.size() > 32) project.Require("layers").Fail("expected 1 to 32 layers");

    // `_projectScope` is still null while project.json opens, so this scope has no outer one. The
    // map does not move its entries, which keeps the pointer good while other files are opened.
    Scope& scope = _openFiles.at("project.json").scope;
    scope.Declare(project.Require("params").Raw(), scope);
    _projectScope = &scope;
}

std::string Content::ReadFile(std::string_view file) const {
    const auto found = _files.find(file);
    if (found == _files.end()) throw ContentError(fmt::format("{}: there is no such file", file));
    if (found->second.pathOnDisk.empty()) return found->second.text;

    const std::ifstream stream(found->second.pathOnDisk, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: the file cannot be read", file));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Content::AddFile(std::string file, std::string text) {
    // The parsed copy goes too, or `Open` would keep serving the old text.
    _openFiles.erase(file);
    _files[std::move(file)] = {.text = std::move(text)};
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
    // The slash keeps "ui" from matching "uiold/a.json". As the map is sorted, the matches lie
    // side by side and the loop stops at the first other path.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<std::string> ids;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension))
            ids.push_back(file->first.substr(0, file->first.size() - extension.size()));
    }
    return ids;
}

Node Content::Open(std::string_view file) {
    auto open = _openFiles.find(file);
    if (open == _openFiles.end()) {
        try {
            open = _openFiles.emplace(file, OpenFile{{std::string(file), Json::Parse(ReadFile(file))}}).first;
        } catch (const JsonError& error) {
            throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
        // Set only now, since the scope points at the document in its final place in the map.
        open->second.scope = {.document = &open->second.document, .outer = _projectScope};
    }
    return {open->second.document.root, open->second.scope};
}

std::string Content::FindFile(const AssetKind& kind, std::string_view id) const {
    // The order decides: a sprite "coin" is "coin.svg" if that exists, else "coin.png". A kind
    // with one extension leaves the second empty, and it is skipped.
    for (const std::string_view extension : kind.extensions) {
        std::string file = fmt::format("{}{}{}", kind.folder, id, extension);
        if (!extension.empty() && HasFile(file)) return file;
    }
    return {};
}

std::string Content::RequireFile(const AssetKind& kind, std::string_view id) const {
    std::string file = FindFile(kind, id);
    if (file.empty()) throw ContentError(fmt::format("there is no {} \"{}\"", kind.name, id));
    return file;
}

std::optional<int> Content::FindLayer(std::string_view name) const {
    const auto layer = std::ranges::find(_layers, name);
    return layer != _layers.end() ? std::optional(static_cast<int>(layer - _layers.begin())) : std::nullopt;
}

bool Content::IsTag(std::string_view tag) const {
    return tag.empty() || std::ranges::find(_tags, tag) != _tags.end();
}

}  // namespace Engine
