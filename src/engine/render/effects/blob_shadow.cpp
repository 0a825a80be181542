/*
 * Keeps the enabled blobs in a shared list and picks from it the one whose direction from the
 * camera is closest to straight ahead.
 */
#include "engine/render/effects/blob_shadow.h"

#include "engine/content/fields.h"
#include "engine/render/active_list.h"
#include "engine/scene/world.h"

namespace Engine {

const BlobShadow* BlobShadow::Foremost(const View& view) {
    const BlobShadow* foremost = nullptr;
    float best = 0;
    for (const BlobShadow* blob : Shared<ActiveList<BlobShadow>>().All()) {
        const float alignment = Dot(Normalized(blob->Object().Position() - view.position), view.Forward());
        // The dot product is the cosine of the angle off the view's axis. Starting from 0 rules
        // out blobs beside or behind the camera.
        if (alignment <= best) continue;
        best = alignment;
        foremost = blob;
    }
    return foremost;
}

void BlobShadow::Describe(Fields& fields) {
    fields("size", size);
    fields("farClip", farClip);
    fields("strength", strength);
}

void BlobShadow::OnEnable() {
    Shared<ActiveList<BlobShadow>>().Add(*this);
}

void BlobShadow::OnDisable() {
    Shared<ActiveList<BlobShadow>>().Remove(*this);
}

}  // namespace Engine
