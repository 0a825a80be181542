#pragma once

#include <functional>

#include "core/contracts/level_order.h"
#include "core/contracts/scene_resources.h"
#include "core/game.h"

namespace Cragspire::Levels {

/// Reads a group of templates, so that a damaged one fails before any object of the level is made.
class ResourceChunkLoader {
public:
    void AddLocation(std::string location) { _locations.push_back(std::move(location)); }
    std::vector<Template> Load() const;

private:
    std::vector<std::string> _locations;
};

/// Makes one frame's share of a level's objects.
class ChunkObjectsFactory {
public:
    explicit ChunkObjectsFactory(Ref<SceneObject> parent) : _parent(parent) {}

    void AddObject(Template source) { _objects.push_back(std::move(source)); }
    /// Ends in the next frame.
    Task<> Create(std::function<void(SceneObject&)> createdCallback = {}) const;
    void Reset() { _objects.clear(); }

private:
    Ref<SceneObject> _parent;
    std::vector<Template> _objects;
};

/// The first step of a level's start: makes an instance of each template in levels/<scene>/chunks, a few a frame.
class SceneResourceLoader final : public Component, public ILevelOrder, public ISceneResources {
public:
    static constexpr size_t CreateObjectChunkCount = 3;
    static constexpr size_t LoadResourceChunkCount = 20;

    Event<> OnLoaded;

    /// The loader that was created last. It tests false once that is gone.
    static Ref<SceneResourceLoader> Instance() { return Shared<Latest>().loader; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    int Order() const override { return -1; }
    Task<> Init() override;
    bool Loaded() const override { return _isLoaded; }

private:
    struct Latest {
        Ref<SceneResourceLoader> loader;
    };

    Task<> Load();
    static std::vector<ResourceChunkLoader> GetLoadChunks(const std::vector<std::string>& locations);
    Task<> CreateLevelObjects(std::vector<Template> loadedResources);
    Task<> ReportLoadedAfterDelay();

    bool _dontLoad = false;
    float _delay = 0;  ///< Seconds waited in place of the load.
    Ref<SceneObject> _parent;
    bool _isLoaded = false;
};

}  // namespace Cragspire::Levels
