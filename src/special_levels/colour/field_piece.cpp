#include "special_levels/colour/field_piece.h"

#include "engine/content/fields.h"

namespace Cragspire::Levels::ChangeColor {

void FieldSetting::Describe(Fields& fields) {
    fields.Required("Color", Color);
    fields.Required("NameLocalizeKey", NameLocalizeKey);
}

void FieldPiece::Describe(Fields& fields) {
    fields.Required("_boxCollider", _boxCollider);
    fields.Required("_meshRenderer", _meshRenderer);
    fields.Required("_targetPoint", _targetPoint);
}

void FieldPiece::OnCreate() {
    _rest = {.position = _meshRenderer->Offset(), .scale = _meshRenderer->Size()};
}

void FieldPiece::ShowFall(float progress) const {
    constexpr float Depth = 4.0F;    ///< Metres fallen by the end.
    constexpr float Shrink = 0.8F;   ///< Of its size lost by the end.
    constexpr float Tumble = 35.0F;  ///< Degrees turned by the end.
    // Each tile tips its own way, from where it lies, so that the floor does not fall as one sheet.
    const Vec3 at = Object().Position();
    const Vec3 axis = Normalized(Vec3{std::sin(at.x * 1.7F + at.z), 0, std::cos(at.z * 1.3F - at.x)});
    const Pose place{.position = _rest.position + Axis::Down * (Depth * progress),
                     .rotation = AngleAxis(Tumble * progress, axis),
                     .scale = _rest.scale * (1 - Shrink * progress)};
    _meshRenderer->SetMesh(_meshRenderer->GetMesh(), place);
}

void FieldPiece::EndFall() const {
    Object().SetActive(false);
    ShowRest();
    _boxCollider->SetEnabled(true);
}

void FieldPiece::BeginRise() const {
    Object().SetActive(true);
    _boxCollider->SetEnabled(true);
    ShowRise(0);
}

void FieldPiece::ShowRise(float progress) const {
    constexpr float Depth = 1.2F;  ///< Metres below its place that it rises from.
    constexpr float Start = 0.3F;  ///< Of its size that it starts with.
    const Pose place{.position = _rest.position + Axis::Down * (Depth * (1 - progress)),
                     .scale = _rest.scale * (Start + (1 - Start) * progress)};
    _meshRenderer->SetMesh(_meshRenderer->GetMesh(), place);
}

void FieldPiece::SetFieldInfo(const FieldSetting& setting) {
    _setting = setting;
    _meshRenderer->SetMaterial(setting.Material);
}

void EndPlatform::Describe(Fields& fields) {
    fields.Required("_floorTransform", _floorTransform);
    fields.Operation("SetScale", this, &EndPlatform::SetScale);
}

void EndPlatform::SetScale(float size) {
    const Vec3 scale = _floorTransform->LocalScale();
    _floorTransform->SetLocalScale({size, scale.y, scale.z});
}

}  // namespace Cragspire::Levels::ChangeColor
