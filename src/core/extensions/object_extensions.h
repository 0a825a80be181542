#pragma once

#include "core/game.h"

namespace Cragspire {

/// Switches each object of the list that still exists.
inline void SetAllActive(std::span<const Ref<SceneObject>> objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

/// Like `FindAllInChildren`, but there must be one at least.
template <class T>
std::vector<T*> GetComponentsInChildrenElseThrow(const SceneObject& origin, Include include = Include::Active) {
    std::vector<T*> all = origin.FindAllInChildren<T>(include);
    if (all.empty()) throw std::logic_error("Components was not found");
    return all;
}

}  // namespace Cragspire
