/*
 * The icon compares its figure's taken flag with what it shows on each update and recolours itself
 * when they differ. A find made during play also starts a short hop in scale.
 */
#include "special_levels/figures/divudud_icon.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "special_levels/figures/divudud.h"

namespace Cragspire {

void DivududIcon::Describe(Fields& fields) {
    fields.Required("_divudud", _divudud);
    fields.Required("_image", _image);
    fields("_hiddenColor", _hiddenColor);
    fields("_hopTime", _hopTime);
}

void DivududIcon::Update() {
    const bool isFound = _divudud && _divudud->HasTaken();
    if (_isShownFound != isFound) Show(isFound);
    if (_hop <= 0) return;
    _hop = std::max(_hop - Time().Delta(), 0.0F);
    // As _hop falls from _hopTime to 0 the sine rises and falls once: at 0.175 of 0.35 seconds the
    // scale peaks at 1.35, then returns to 1.
    const float lift = std::sin(_hop / _hopTime * Pi);
    _image->Object().SetLocalScale(Vec3(1 + 0.35F * lift));
}

void DivududIcon::Show(bool isFound) {
    // One found on an earlier visit is there from the start, without a hop.
    if (isFound && _isShownFound.has_value()) _hop = _hopTime;
    _isShownFound = isFound;
    _image->SetColor(isFound ? Colors::White : _hiddenColor);
}

}  // namespace Cragspire
