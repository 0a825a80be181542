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
