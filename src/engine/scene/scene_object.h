#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Whether a search also looks at inactive objects.
enum class Include { Active, Inactive };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components. Its parent owns it; everyone else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    int Layer() const { return _layer; }
    bool IsOnLayer(std::string_view name) const;
    void SetLayer(int layer) {
        _layer = layer;
        MarkMoved();  // What caches the pose caches the layer too.
    }
    /// A promise that the object never moves.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    // Life.

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Calls the components back before it returns. Safe inside any callback.
    void SetActive(bool isActive);
    /// Dies when the object is next deactivated; dead while it is inactive.
    LifeToken WhileActive() const { return _isActiveInHierarchy ? _whileActive.Token() : LifeToken(); }
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Makes this a root object that scene loads leave alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    // Hierarchy.

    /// Null for a root object.
    SceneObject* Parent() const { return _parent && !_parent->_isTop ? _parent : nullptr; }
    /// Makes this the last child of `parent`, or with null a root object.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsBelow(const SceneObject& ancestor) const;
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    /// Use `ChildCount` and `Child` instead where the loop may add or move children.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// Follows a path of names, in which ".." is the parent and "." the object itself.
    SceneObject* FindChild(std::string_view path);
    size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    /// Counts the changes to this object's list of children, for those who cache it.
    uint32_t ChildrenVersion() const { return _childrenVersion; }

    // Pose.

    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({_local.position, rotation, _local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({_local.position, _local.rotation, scale}); }

    const Pose& WorldPose() const { return _isPoseStale ? RefreshWorldPose() : _world; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void RotateLocal(Quat turn) { SetLocalRotation(glm::normalize(_local.rotation * turn)); }
    void RotateWorld(Quat turn) { SetRotation(turn * Rotation()); }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    // Components. `T` is a component class, one of its bases or an interface; each `Find` gives null for none.

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Those of its components that have a trigger or collision callback, in order, so that a contact looks at no
    /// other. Components go only with their object.
    std::span<Component* const> ContactReceivers() const { return _contactReceivers; }

    /// On an active object it is created and enabled at once. It is not injected.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeOf<T>));
    }
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type, std::string key = {});

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* found = CastComponent<T>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws "Component was not found" when there is none.
    template <class T>
    T& Get() const {
        return Require(Find<T>());
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// This object first, then its ancestors.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// This object first, active or not, then depth first.
    template <class T>
    T* FindInChildren(Include include = Include::Active) const {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(include)) found = (*child)->template FindInChildren<T>(include);
        }
        return found;
    }

    template <class T>
    T& GetInChildren(Include include = Include::Active) const {
        return Require(FindInChildren<T>(include));
    }

    /// Calls `action` for each `T` on this object. It allocates nothing, and `action` may add components.
    template <class T, class Action>
    void ForEach(Action&& action) const {
        for (size_t i = 0, count = _components.size(); i < count; ++i) {
            if (T* found = CastComponent<T>(_components[i].get())) action(*found);
        }
    }

    template <class T, class Action>
    void ForEachInChildren(Action&& action, Include include = Include::Active) const {
        ForEach<T>(action);
        for (size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsSearched(include)) _children[i]->ForEachInChildren<T>(action, include);
        }
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        ForEach<T>([&](T& found) { all.push_back(&found); });
        return all;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Include include = Include::Active) const {
        std::vector<T*> all;
        ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, include);
        return all;
    }

private:
    friend class ObjectBuilder;
    friend class World;

    template <class T>
    T& Require(T* found) const {
        if (!found) ThrowMissingComponent(TypeOf<T>());
        return *found;
    }

    [[noreturn]] void ThrowMissingComponent(const TypeInfo& type) const;
    bool IsSearched(Include include) const { return _isActiveSelf || include == Include::Inactive; }
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    const Pose& RefreshWorldPose() const;
    void MarkMoved();

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Pose _local;
    mutable Pose _world;
    Lifetime _whileActive;
    uint32_t _childrenVersion = 0;
    int _layer = 0;
    mutable bool _isPoseStale = true;  ///< If so, it is for all below too.
    bool _hasMoveWatchers = false;
    std::vector<Component*> _contactReceivers;
    bool _isStatic = false;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isKept = false;
    bool _isDying = false;
    bool _isTop = false;  ///< The world's hidden parent of the root objects.
};

}  // namespace Engine
