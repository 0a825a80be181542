/*
 * Tints a group of shapes when damage is taken and fades them back to their own colours. The
 * damage event calls `Flash`, which replaces a running routine with a new one. The routine notes
 * each shape's colour, blends towards it frame by frame and restores it at the end.
 */
#include "character/health/hit_flash.h"

#include "character/health/health.h"
#include "engine/base/finally.h"
#include "engine/content/fields.h"
#include "engine/render/shapes/shape.h"

namespace MOSSGATE::StrideKit {
namespace {

struct TintedShape {
    Ref<Shape> shape;
    Color original;

    void Restore() const {
        if (!shape) return;
        // A shape that took its colour from a material must go on following it.
        shape->ResetColor();
        // After the reset only a shape whose colour had been set directly still differs, and gets
        // the noted one back.
        if (shape->GetColor() != original) shape->SetColor(original);
    }
};

}  // namespace

void HitFlash::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("flashColor", flashColor);
    fields("flashDuration", flashDuration);
    fields.Operation("Flash", this, &HitFlash::Flash);
}

void HitFlash::OnStart() {
    Object().Get<Health>().onDamage.Subscribe(this, &HitFlash::Flash);
}

void HitFlash::Flash() {
    // The old flash has to end before the new one notes the colours, or a half-faded tint would
    // pass for the original.
    m_flash.Cancel();
    m_flash = StartRoutine(FlashRoutine());
}

Task<> HitFlash::FlashRoutine() {
    std::vector<TintedShape> shapes;
    for (const Ref<SceneObject>& renderer : renderers) {
        if (renderer)
            renderer->ForEachInChildren<Shape>([&](Shape& shape) { shapes.push_back({shape, shape.GetColor()}); });
    }
    // Declared after `shapes`, so it runs while the list still exists.
    const Finally restore([&] { std::ranges::for_each(shapes, &TintedShape::Restore); });

    // With a duration of 0 the loop is skipped, and with it the division. At 0.1 of 0.5 seconds
    // the colour is a fifth of the way back.
    for (float elapsed = 0; elapsed < flashDuration;) {
        elapsed += Time().Delta();
        for (const auto& [shape, original] : shapes) {
            if (shape) shape->SetColor(Lerp(flashColor, original, elapsed / flashDuration));
        }
        co_await NextFrame();
    }
}

}  // namespace MOSSGATE::StrideKit
