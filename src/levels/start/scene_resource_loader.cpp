/*
 * Fills a level with its objects without making them all in one frame. `Load` lists the scene's
 * chunk folder, reads every template in groups, and only then creates instances in small batches
 * with a frame between them. `Init` raises `OnLoaded` at the end, while `Loaded` can be polled.
 * With `_dontLoad` set, a delay takes the place of all this.
 */
#include "levels/start/scene_resource_loader.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels {

std::vector<Template> ResourceChunkLoader::Load() const {
    std::vector<Template> templates;
    for (const std::string& location : _locations) {
        // The opened file is not kept: the step is there to fail on a bad template, and the
        // template itself is made from its location.
        GetContent().Open(GetContent().RequireFile(AssetKinds::Template, location));
        templates.emplace_back(location);
    }
    return templates;
}

Task<> ChunkObjectsFactory::Create(std::function<void(SceneObject&)> createdCallback) const {
    for (const Template& source : _objects) {
        SceneObject& instance = Instantiate(source, {.parent = _parent.Get()});
        if (createdCallback) createdCallback(instance);
    }
    co_await NextFrame();
}

void SceneResourceLoader::Describe(Fields& fields) {
    fields("_dontLoad", _dontLoad);
    fields("_delay", _delay);
    fields("_parent", _parent);
    fields("OnLoaded", OnLoaded);
}

void SceneResourceLoader::OnCreate() {
    Shared<Latest>().loader = this;
    // Lets `Loaded` turn true even if nothing runs `Init`. This path does not raise `OnLoaded`;
    // `Init` does.
    if (_dontLoad) Start(ReportLoadedAfterDelay());
}

Task<> SceneResourceLoader::Init() {
    co_await (_dontLoad ? ReportLoadedAfterDelay() : Load());
    _isLoaded = true;
    OnLoaded.Raise();
}

Task<> SceneResourceLoader::ReportLoadedAfterDelay() {
    co_await Delay(_delay);
    _isLoaded = true;
}

Task<> SceneResourceLoader::Load() {
    try {
        std::vector<Template> templates;
        const std::string label = fmt::format("levels/{}/chunks", World::Current().SceneName());
        for (const ResourceChunkLoader& group : GetLoadChunks(GetContent().List(label))) {
            std::ranges::move(group.Load(), std::back_inserter(templates));
        }
        co_await CreateLevelObjects(std::move(templates));
    } catch (const std::exception&) {
        // The exception still goes on to whoever awaits `Init`, which then skips `OnLoaded`.
        // `Loaded` therefore means that loading is over, not that it succeeded.
        _isLoaded = true;  // A transition by name keeps the screen covered until then.
        throw;
    }
}

std::vector<ResourceChunkLoader> SceneResourceLoader::GetLoadChunks(const std::vector<std::string>& locations) {
    std::vector<ResourceChunkLoader> groups;
    for (size_t i = 0; i < locations.size(); ++i) {
        // Index 0 opens the first group, so `back` has one to return. With groups of 20, 45
        // locations make 20, 20 and 5; no locations make no group.
        if (i % LoadResourceChunkCount == 0) groups.emplace_back();
        groups.back().AddLocation(locations[i]);
    }
    return groups;
}

Task<> SceneResourceLoader::CreateLevelObjects(std::vector<Template> loadedResources) {
    ChunkObjectsFactory factory(_parent);
    for (size_t count = 1; count <= loadedResources.size(); ++count) {
        factory.AddObject(loadedResources[count - 1]);
        // The second test flushes an incomplete last batch: 7 templates are made as 3, 3 and 1.
        // Without `Reset` each batch would make the earlier ones again.
        if (count % CreateObjectChunkCount == 0 || count == loadedResources.size()) {
            co_await factory.Create();
            factory.Reset();
        }
    }
}

}  // namespace Cragspire::Levels
