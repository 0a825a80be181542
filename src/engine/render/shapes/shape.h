#pragma once

#include "engine/maths/bounds.h"
#include "engine/render/shapes/material.h"
#include "engine/render/shapes/placed_solid.h"
#include "engine/scene/component.h"

namespace Engine {

class ShapeIndex;

/// Draws one primitive at its object, with a look of its own or a material's.
class Shape : public Component {
public:
    explicit Shape(Primitive mesh = Primitive::Box) : _mesh(mesh) {}

    void Describe(Fields& fields) override;

    Primitive GetMesh() const { return _mesh; }
    Vec3 Size() const { return _local.scale; }
    void SetSize(Vec3 size);
    Vec3 Offset() const { return _local.position; }
    /// `place` is its offset, rotation and size within the object.
    void SetMesh(Primitive mesh, const Pose& place);
    /// The box round its solid in the world, which the index keeps while the shape is enabled and nothing moves it.
    Bounds WorldBounds() const;
    /// Where its solid is now, and how it is rounded.
    PlacedSolid Placed() const;
    struct Extent {
        Vec3 middle;
        Vec3 halfSize;
    };
    /// Where the middle of its solid is now, and its half size: less work than `Placed`, for a first look at whether
    /// the shape is near something.
    Extent PlacedExtent() const;
    /// Changes whenever where or how the shape is drawn may have changed, so that one who keeps its place can tell
    /// when to take it again.
    uint32_t Changes() const { return _changes; }

    /// Null while the shape has its own look.
    Material* GetMaterial() const { return _material.Get(); }
    /// Also drops the colour given to `SetColor`. Null returns to the shape's own look.
    void SetMaterial(Ref<Material> material);
    /// Gives the shape a copy of its present look that no other shape uses, unless it has one already.
    Material& OwnMaterial();

    Color GetColor() const { return _color.value_or(GetLook().color); }
    /// Colours this shape alone, whatever its material.
    void SetColor(Color color);
    void ResetColor();
    const Look& GetLook() const { return _material ? _material->GetLook() : _look; }
    /// Only the picture: below 1 it lets what is behind show through, whatever its colour, and it stays as solid to
    /// everything else.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);

    /// It points into the look, so it holds only until that changes.
    ShapeRecord Record() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }

private:
    friend class ShapeIndex;

    void MarkChanged();
    /// `WorldBounds` worked out afresh.
    Bounds PlacedBounds() const;

    ShapeIndex* _index = nullptr;  ///< Set while enabled.
    size_t _slot = 0;
    uint64_t _addition = 0;  ///< Which of the index's additions enabled it last.
    uint32_t _changes = 0;
    Primitive _mesh;
    Pose _local;                   ///< Offset, rotation and size within the object.
    std::optional<float> _bevel;   ///< Metres; by default it suits the size.
    float _hideBeyond = Infinity;  ///< Metres from the camera.
    std::optional<bool> _shadow;   ///< By default only solid shapes cast one.
    Look _look;
    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
    std::optional<Color> _color;
    float _opacity = 1;
};

}  // namespace Engine
