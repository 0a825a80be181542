/*
 * Applies the store and layout choices as components are created or injected: spawners make
 * objects from templates, while enablers switch objects that already exist.
 */
#include "core/platform/platform_switches.h"

#include "core/boot/full_load.h"
#include "core/extensions/object_extensions.h"
#include "engine/content/fields.h"

namespace Hurdleland::Platform {

bool PlatformInfo::IsPC() {
    return Cragspire::FullLoad::IsPC();
}

void StoreSpawner::Describe(Fields& fields) {
    fields("_storeTransforms", _storeTransforms);
    fields("_setParent", _setParent);
}

void PlatformSpawner::OnCreate() {
    // Goes round the container, unlike the injected spawner below, so templates that need its
    // services belong there.
    for (const Template& source : GetActiveTransforms()) Instantiate(source, Place());
}

void PlatformSpawnerInjected::Construct(Container& container) {
    for (const Template& source : GetActiveTransforms()) container.Instantiate(source, Place());
}

}  // namespace Hurdleland::Platform

namespace Cragspire::Platform {

void PlatformEnabler::Describe(Fields& fields) {
    fields("_storeTransforms", _storeTransforms);
}

void PlatformEnabler::OnCreate() {
    // Nothing here switches these objects off, so they have to start inactive for this to matter.
    SetAllActive(_storeTransforms, true);
}

void MobileEnabler::Describe(Fields& fields) {
    fields("_mobileTransforms", _mobileTransforms);
    fields("_desktopTransforms", _desktopTransforms);
}

void MobileEnabler::OnCreate() {
    // The layout is read at creation only; a later change would not swap the two lists.
    SetAllActive(_mobileTransforms, !Hurdleland::Platform::PlatformInfo::IsPC());
    SetAllActive(_desktopTransforms, Hurdleland::Platform::PlatformInfo::IsPC());
}

}  // namespace Cragspire::Platform
