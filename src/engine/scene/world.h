#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/content/asset_id.h"
#include "engine/maths/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/shared_state.h"
#include "engine/scene/update_list.h"

namespace Engine {

class Content;
class Registry;

/// All that a world takes from outside.
struct WorldSettings {
    std::vector<std::string> contentFolders;  ///< A file in a later folder hides one of the same name.
    uint64_t seed = 1;
    std::function<double()> wallClock;  ///< Seconds since 1970. Without it: `wallStart` plus the time stepped.
    double wallStart = 0;
};

/// Where an instance goes. Position and rotation are in world space; without them the template's own are local.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<bool> active;
};

/// The points of a frame at which the engine's subsystems work, in their order.
struct FrameHooks {
    Event<> OnFrameBegin;   ///< Devices hand over their input.
    Event<> OnPointers;     ///< The UI reacts to it.
    Event<> OnFixedStep;    ///< After each step's `FixedUpdate`s.
    Event<> OnUpdated;      ///< After the `Update`s.
    Event<> OnAnimate;      ///< After the end-of-update tasks.
    Event<> OnLateUpdated;  ///< After the `LateUpdate`s.
    Event<> OnFrameEnd;     ///< After the end-of-frame tasks, the destruction and any change of scene.
    Event<> OnBeforeDraw;   ///< Raised by whoever draws, for work that only the picture needs.
};

/// A scene that is built and checked, and that nothing sees until it is activated.
struct LoadedScene {
    std::string name;
    std::unique_ptr<SceneObject> objects;
};

/// The simulation: the scene's objects, the clocks, the tasks and the subsystems. It needs no screen.
/// One exists at a time, and code inside it reaches it through `Current`.
class World final : public Tracked {
public:
    FrameHooks Hooks;
    Event<bool> OnBackgroundChanged;  ///< True on going to the background; no frame may follow.
    Event<bool> OnFocusChanged;
    Event<> OnQuitting;  ///< Once, while every object still exists; no frame follows.
    Event<> OnSceneActivated;

    World(const Registry& registry, WorldSettings settings);
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    /// Runs one frame that took `seconds`.
    void Step(float seconds);

    Clock& GetClock() { return _clock; }
    Random& GetRandom() { return _random; }
    Content& GetContent() { return *_content; }

    // The application's life.

    void SetInBackground(bool isInBackground);
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    /// Asks whoever steps the world to stop after this frame.
    void RequestQuit(int exitCode = 0) { _exitCode = exitCode; }
    /// Set once a quit was requested.
    std::optional<int> ExitCode() const { return _exitCode; }
    /// Raises `OnQuitting` and destroys every object: the scene's first, then the kept ones.
    void Quit();

    // Objects.

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _top.Children(); }
    /// By its path from a root, active or not.
    SceneObject* FindObject(std::string_view path) { return path.empty() ? nullptr : _top.FindChild(path); }
    /// Counts the objects moved to another parent, for those who cache what lies below an object.
    uint64_t Reparentings() const { return _reparentings; }
    template <class T>
    T* Find(Include include = Include::Active) const {
        return _top.FindInChildren<T>(include);
    }
    template <class T>
    std::vector<T*> FindAll(Include include = Include::Active) const {
        return _top.FindAllInChildren<T>(include);
    }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// `prepare` sees the placed instance before any component of it is created; if it throws the instance goes.
    SceneObject& Instantiate(const Template& source, const Placement& placement = {},
                             const std::function<void(SceneObject&)>& prepare = {});

    /// Keeps components from being created while it lives, so that all can be injected first.
    class CreationHold {
    public:
        explicit CreationHold(std::span<Component* const> components);
        ~CreationHold();
        CreationHold(const CreationHold&) = delete;
        CreationHold& operator=(const CreationHold&) = delete;

    private:
        std::span<Component* const> _components;
    };

    // Scenes.

    const std::string& SceneName() const { return _sceneName; }
    /// Throws a `ContentError`, and leaves the running scene alone.
    LoadedScene BuildScene(std::string_view name);
    /// Replaces the running scene: at the end of the frame, or at once between frames.
    void ActivateScene(LoadedScene scene);
    /// Builds the scene, holds it for a frame and activates it. It ends in the new scene's first frame.
    Task<> LoadScene(std::string name);

    // Subsystems, and state that would otherwise be static.

    /// The world's one `T`, made on first use from `T(World&)` or `T()`. It outlives every object.
    template <class T>
    T& Shared() {
        if (T* found = _shared.Find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, World&> && !std::is_aggregate_v<T>) {
            return Provide(std::make_shared<T>(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            Resolver::ThrowMissing(TypeOf<T>(), "the world");
        }
    }
    template <class T>
    T* FindShared() const {
        return _shared.Find<T>();
    }
    /// Hands in the `T` that `Shared` gives.
    template <class T>
    T& Provide(std::shared_ptr<T> object) {
        return _shared.Put(*object, object);
    }
    /// The same for one that outlives the world.
    template <class T>
    T& ProvideBorrowed(T& object) {
        return _shared.Put(object);
    }

private:
    friend class Component;
    friend class SceneObject;

    struct Waking {
        Component* component;
        int order;
        size_t place;
    };

    void RefreshActivation(SceneObject& object);
    void UpdateActiveFlags(SceneObject& object);
    void QueueWaking(Component& component);
    void WakeFrom(size_t first);
    void Enlist(Component& component);
    void StartEnabledComponents();

    void DestroyDoomed();
    void MarkDying(SceneObject& object, std::vector<Component*>& components);
    void DestroyRoots(bool keptToo);
    void SwapScenes();

    static inline World* current = nullptr;

    Clock _clock;
    Random _random;
    Scheduler _scheduler;
    std::unique_ptr<Content> _content;
    SharedState _shared;
    SceneObject _top{""};
    std::string _sceneName;
    std::optional<LoadedScene> _nextScene;

    UpdateList _fixedUpdates{&Component::FixedUpdate, 1};
    UpdateList _updates{&Component::Update, 2};
    UpdateList _lateUpdates{&Component::LateUpdate, 4};
    std::vector<Ref<Component>> _starting;
    std::vector<Waking> _waking;  ///< A stack: an activation inside a callback works above its caller's entries.
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;

    std::optional<int> _exitCode;
    uint64_t _reparentings = 0;
    bool _isInFrame = false;
    bool _isInBackground = false;
    bool _hasFocus = true;
    bool _hasQuit = false;
};

inline Clock& Time() {
    return World::Current().GetClock();
}
/// The simulation's seeded numbers. What is only drawn or heard uses a generator of its own.
inline Random& Rng() {
    return World::Current().GetRandom();
}
inline Content& GetContent() {
    return World::Current().GetContent();
}
template <class T>
T& Shared() {
    return World::Current().Shared<T>();
}
/// Without injection; `Container::Instantiate` injects.
inline SceneObject& Instantiate(const Template& source, const Placement& placement = {}) {
    return World::Current().Instantiate(source, placement);
}

}  // namespace Engine
