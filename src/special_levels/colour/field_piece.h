#pragma once

#include "bots/routes/target_point.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes/shape.h"

namespace Cragspire::Levels::ChangeColor {

/// One colour of the floor: its tiles share its material.
struct FieldSetting {
    Color Color;
    std::string NameLocalizeKey;     ///< Of the name that the HUD shows.
    Ref<Engine::Material> Material;  ///< Made when the field is created.

    void Describe(Fields& fields);
};

/// A tile of the colour floor. It is coloured once, and switched off and on by the rounds.
class FieldPiece final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the colour and draws with its material.
    void SetFieldInfo(const FieldSetting& setting);
    const FieldSetting& Setting() const { return _setting; }

    BoxCollider& Collider() const { return *_boxCollider; }
    Shape& Renderer() const { return *_meshRenderer; }
    BotSystem::TargetPoint& TargetPoint() const { return *_targetPoint; }

private:
    Ref<BoxCollider> _boxCollider;
    Ref<Shape> _meshRenderer;
    Ref<BotSystem::TargetPoint> _targetPoint;
    FieldSetting _setting;
};

/// A platform at an end of the field.
class EndPlatform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Widens or narrows the floor along x.
    void SetScale(float size);

private:
    Ref<SceneObject> _floorTransform;
};

}  // namespace Cragspire::Levels::ChangeColor
