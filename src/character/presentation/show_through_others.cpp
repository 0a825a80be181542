#include "character/presentation/show_through_others.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/render/active_list.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/shapes/see_through.h"

namespace Cragspire {
namespace {

/// Metres up from the body's middle to the head, the middle and the feet.
constexpr std::array<float, 3> SeenHeights{0.75F, 0, -0.85F};

}  // namespace

void ShowThroughOthers::Describe(Fields& fields) {
    fields("margin", _margin);
    fields.Check("margin", _margin >= 0, "must not be negative");
}

// The eye is where the last picture was taken from, since the main camera follows its virtual one only after the late
// updates: a frame late makes no difference to a fade that takes several.
void ShowThroughOthers::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Object().Position();
    const SceneObject& body = Object();
    std::array<Vec3, SeenHeights.size()> seen{};
    for (size_t i = 0; i < seen.size(); ++i) seen[i] = body.Position() + body.Up() * SeenHeights[i];
    for (Engine::SeeThrough* other : Shared<Engine::ActiveList<Engine::SeeThrough>>().All()) {
        if (!other->Object().IsBelow(body) && other->StandsAcross(eye, seen, _margin)) other->Fade();
    }
}

}  // namespace Cragspire
