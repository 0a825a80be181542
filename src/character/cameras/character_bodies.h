#pragma once

#include <vector>

#include "core/game.h"

namespace Cragspire {

/// The characters' bodies that the camera leaves out of the scenery: the body that it follows, and every model that
/// the player is shown through while it stands in the way, as every other climber and every pet is.
class CharacterBodies {
public:
    /// Brings the list up to date with the models enabled now and `followed`; it is made anew only when those change.
    void Refresh(const SceneObject& followed);
    /// Whether an object is one of the bodies or a part of one.
    bool Holds(const SceneObject& object) const;

private:
    /// Both in the order of their addresses. Most shapes asked about are scenery, under a top ancestor of no body's,
    /// which one look tells; the rest have each of their ancestors looked up among the bodies.
    std::vector<const SceneObject*> _bodies;
    std::vector<const SceneObject*> _tops;
    const SceneObject* _followed = nullptr;
    uint64_t _modelChanges = 0;
    uint64_t _reparentings = 0;
};

}  // namespace Cragspire
