/*
 * Keeps the tree of objects, with its ownership, poses and activation. World poses are computed
 * when read: a change marks the object and all below it stale, and the next read rebuilds the
 * chain from the nearest fresh ancestor. A new parent means `Detach`, then `Adopt`, then a refresh
 * of the activation, while destruction is only queued with the world.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace Engine {

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

bool SceneObject::IsOnLayer(std::string_view name) const {
    return GetContent().LayerName(_layer) == name;
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) World::Current().RefreshActivation(*this);
}

void SceneObject::Destroy() {
    World::Current()._doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set after the move, because `SetParent` writes this flag itself.
    _isKept = true;
}

bool SceneObject::IsKeptAcrossScenes() const {
    // Only the root's flag counts; everything below follows it.
    return Parent() ? Parent()->IsKeptAcrossScenes() : _isKept;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (_isDying || parent == Parent()) return;
    if (parent && parent->IsBelow(*this)) throw std::logic_error(Path() + " cannot be moved below itself");

    World& world = World::Current();
    SceneObject& adopter = parent ? *parent : world._top;
    // Taken while the old parent still holds, since the world pose depends on it. Without rotation
    // or scale, an object at x = 12 that goes below a parent at x = 10 gets the local x = 2.
    const Pose pose = keep == Keep::WorldPose ? adopter.WorldPose().ToLocal(WorldPose()) : _local;
    // Also read before the detachment: a child of a kept root stays kept when it becomes a root
    // itself.
    _isKept = !parent && IsKeptAcrossScenes();
    adopter.Adopt(Detach());
    ++world._reparentings;
    SetLocalPose(pose);
    ForEachInChildren<Component>([](Component& component) { component.OnParentChanged(); });
    world.RefreshActivation(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->MarkMoved();
    // A child that joins a dying parent is queued for destruction too.
    if (_isDying) child->Destroy();
    ++_childrenVersion;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    ++_parent->_childrenVersion;
    _parent = nullptr;
    return self;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // "a/b" leaves "b"; for "a" the start is capped at 1, the path's length, so the rest is empty
    // and the search ends at that child.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return FindChild(rest);
    if (step == "..") return _parent ? _parent->FindChild(rest) : nullptr;
    const auto child = std::ranges::find(_children, step, &SceneObject::_name);
    return child != _children.end() ? (*child)->FindChild(rest) : nullptr;
}

size_t SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
    SceneObject& parent = *_parent;
    std::unique_ptr<SceneObject> self = Detach();
    // `Detach` cleared the parent. The index counts the siblings without this object: in A, B, C,
    // moving A to 1 gives B, A, C.
    _parent = &parent;
    parent._children.insert(parent._children.begin() + static_cast<ptrdiff_t>(std::min(index, parent._children.size())),
                            std::move(self));
}

void SceneObject::SetLocalPose(const Pose& pose) {
    // Writing the same pose again is common, and must not wake the physics or the renderer.
    if (pose.position == _local.position && pose.rotation == _local.rotation && pose.scale == _local.scale) return;
    _local = pose;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->WorldPose().InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(Parent() ? Inverse(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Pose& SceneObject::RefreshWorldPose() const {
    // Reading the parent's pose refreshes it first, so a fresh object never has a stale ancestor.
    _world = Parent() ? _parent->WorldPose() * _local : _local;
    _isPoseStale = false;
    return _world;
}

void SceneObject::MarkMoved() {
    // Whatever is below a stale object is stale already, so the walk can stop here. This also
    // holds back further `OnMoved` calls until the pose has been read.
    if (std::exchange(_isPoseStale, true)) return;
    for (const auto& child : _children) child->MarkMoved();
    if (!_hasMoveWatchers) return;
    for (const auto& component : _components) {
        if (component->_type->hasOnMoved && component->_isRunning) component->OnMoved();
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type, std::string key) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached._type = &type;
    attached._key = std::move(key);
    _hasMoveWatchers |= type.hasOnMoved;
    if (type.hasContacts) _contactReceivers.push_back(&attached);
    // The object and type must be set by now, as both calls use them. On an inactive object
    // neither does anything.
    attached.CreateIfDue();
    attached.EnableOrDisableIfDue();
    return attached;
}

void SceneObject::ThrowMissingComponent(const TypeInfo& type) const {
    throw std::logic_error(fmt::format("Component was not found: {} on {}", type.name, Path()));
}

}  // namespace Engine
