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

/// A tile of the colour floor. It is coloured once, and switched off and on by the rounds. On the way it can show a
/// fall or a rise, which only its look takes part in.
class FieldPiece final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Takes the colour and draws with its material.
    void SetFieldInfo(const FieldSetting& setting);
    const FieldSetting& Setting() const { return _setting; }

    /// Nobody stands on it from now on, though it is still seen.
    void BeginFall() const { _boxCollider->SetEnabled(false); }
    /// `progress` runs from 0, in place, to 1, far below and small.
    void ShowFall(float progress) const;
    /// Switches the tile off, whole again for its return.
    void EndFall() const;
    /// Back on and solid at once, and seen small and low.
    void BeginRise() const;
    /// `progress` runs from 0, small and low, to 1, in place; it may overshoot a little.
    void ShowRise(float progress) const;
    void ShowRest() const { _meshRenderer->SetMesh(_meshRenderer->GetMesh(), _rest); }

    BoxCollider& Collider() const { return *_boxCollider; }
    Shape& Renderer() const { return *_meshRenderer; }
    BotSystem::TargetPoint& TargetPoint() const { return *_targetPoint; }

private:
    Ref<BoxCollider> _boxCollider;
    Ref<Shape> _meshRenderer;
    Ref<BotSystem::TargetPoint> _targetPoint;
    FieldSetting _setting;
    Pose _rest;  ///< The look's place in the tile, which is not turned.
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
