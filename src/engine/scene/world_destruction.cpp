// How the world destroys: every callback runs before anything is freed.

#include <algorithm>

#include "engine/scene/world.h"

namespace Engine {

void World::DestroyDoomed() {
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;

    // A callback may doom more; those join before anything is freed.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        std::vector<Component*> batch;
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            // Skips an object that was doomed twice or was already marked through its parent.
            if (!object || object->_isDying) continue;
            objects.push_back(object.Get());
            MarkDying(*object, batch);
        }
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component && !std::exchange(component->_isDying, true)) batch.push_back(component.Get());
        }

        // Highest order first, the reverse of waking: orders -10, 0 and 5 run as 5, 0, -10. Equal
        // orders keep the order in which they were gathered.
        std::ranges::stable_sort(batch, std::greater(), &Component::ExecutionOrder);
        for (Component* component : batch) component->EnableOrDisableIfDue();
        for (Component* component : batch) {
            if (component->_isCreated) component->Guarded([component] { component->OnDestroy(); });
            component->EndTasks();
        }
        components.insert(components.end(), batch.begin(), batch.end());
    }

    // Done again for all, since a later callback may have started a task on a component already
    // handled.
    for (Component* component : components) component->EndTasks();
    for (Component* component : components) component->Expire();

    // Keeps the objects until the function ends, because `component->Object()` is still needed
    // below.
    std::vector<std::unique_ptr<SceneObject>> detached;
    detached.reserve(objects.size());
    for (SceneObject* object : objects) detached.push_back(object->Detach());
    for (Component* component : components) {
        auto& siblings = component->Object()._components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Moved out first, so that the component's destructor runs when `siblings` no longer lists
        // it.
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }
}

// Clears the flags without queueing in `_waking`, as `DestroyDoomed` does the disabling itself. A
// component already marked is not collected twice, even if it was doomed on its own.
void World::MarkDying(SceneObject& object, std::vector<Component*>& components) {
    object._isDying = true;
    object._isActiveInHierarchy = false;
    for (const auto& component : object._components) {
        if (!std::exchange(component->_isDying, true)) components.push_back(component.get());
    }
    for (const auto& child : object._children) MarkDying(*child, components);
}

void World::DestroyRoots(bool keptToo) {
    // A destroy callback may leave new objects behind.
    do {
        DestroyDoomed();
        // `Destroy` just dooms, so the list of roots stays unchanged during this loop; the next
        // pass frees them.
        for (const auto& root : Roots()) {
            if (keptToo || !root->_isKept) root->Destroy();
        }
    } while (!_doomedObjects.empty());
}

}  // namespace Engine
