/*
 * Switches three lists of scene objects together: Show turns on the general list and the one that
 * fits the platform, Hide turns all three off.
 */
#include "level12/height/object_group_holder.h"

#include "core/boot/full_load.h"
#include "engine/content/fields.h"

namespace Cragspire::Levels::Level_12 {
namespace {

void SetAll(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void ObjectGroupHolder::Describe(Fields& fields) {
    fields("_general", _general);
    fields("_pc", _pc);
    fields("_mobile", _mobile);
    fields("_mode", _mode);
}

void ObjectGroupHolder::Show() {
    const bool isPC = FullLoad::IsPC();
    SetAll(_general, true);
    // The list for the other platform is switched off, not skipped, so an object that was already
    // active there does not stay visible.
    SetAll(_pc, isPC);
    SetAll(_mobile, !isPC);
}

void ObjectGroupHolder::Hide() {
    SetAll(_general, false);
    SetAll(_pc, false);
    SetAll(_mobile, false);
}

}  // namespace Cragspire::Levels::Level_12
