/*
 * Tells whether an object belongs to the followed character or to a see-through model. Refresh
 * gathers these bodies and their topmost parents into sorted lists, and Holds searches them by
 * address; before the first Refresh it finds nothing.
 */
#include "character/cameras/character_bodies.h"

#include <algorithm>

#include "engine/render/active_list.h"
#include "engine/render/shapes/see_through.h"

namespace Cragspire {
namespace {

const SceneObject& TopOf(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

void CharacterBodies::Refresh(const SceneObject& followed) {
    const Engine::ActiveList<Engine::SeeThrough>& models = Shared<Engine::ActiveList<Engine::SeeThrough>>();
    const uint64_t reparentings = World::Current().Reparentings();
    // Reparenting counts too, since it can change a body's topmost parent while the models stay
    // the same.
    const bool isCurrent = !_bodies.empty() && &followed == _followed && models.Changes() == _modelChanges &&
                           reparentings == _reparentings;
    if (isCurrent) return;
    _bodies.assign(1, &followed);
    for (const Engine::SeeThrough* model : models.All()) _bodies.push_back(&model->Object());
    std::ranges::sort(_bodies);
    _tops.clear();
    for (const SceneObject* body : _bodies) _tops.push_back(&TopOf(*body));
    std::ranges::sort(_tops);
    _followed = &followed;
    _modelChanges = models.Changes();
    _reparentings = reparentings;
}

bool CharacterBodies::Holds(const SceneObject& object) const {
    const SceneObject& top = TopOf(object);
    // No body has this top, so no parent on the way up can be one, and the walk is spared.
    if (!std::ranges::binary_search(_tops, &top)) return false;
    // A climber's parts lie below its model, which is at the top.
    if (std::ranges::binary_search(_bodies, &top)) return true;
    for (const SceneObject* part = &object; part; part = part->Parent()) {
        if (std::ranges::binary_search(_bodies, part)) return true;
    }
    return false;
}

}  // namespace Cragspire
