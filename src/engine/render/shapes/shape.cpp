/*
 * Places one primitive by joining its local pose to its object's world pose, and packs the result
 * with its look into a record for drawing. Setters report through `MarkChanged`, which raises a
 * count and, while the shape is enabled, flags its slot in the shared index. The index calls back
 * later for `PlacedBounds` and `Record`, so several changes in a row cost one rebuild.
 */
#include "engine/render/shapes/shape.h"

#include "engine/content/fields.h"
#include "engine/render/shapes/look.h"
#include "engine/render/shapes/shape_index.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Small parts are rounded in proportion, and everything from a metre up alike.
float UsualBevel(Vec3 size) {
    const Vec3 side = glm::abs(size);
    // A smallest side of 0.5 gives 0.09; the cap takes over from about 0.67.
    return std::min(std::min({side.x, side.y, side.z}) * 0.18F, 0.12F);
}

}  // namespace

void Shape::Describe(Fields& fields) {
    fields("mesh", _mesh);
    fields("size", _local.scale);
    fields("offset", _local.position);
    fields("rotation", _local.rotation);
    fields("bevel", _bevel);
    fields("shadow", _shadow);
    fields("hideBeyond", _hideBeyond);
    fields("material", _material);
    _look.Describe(fields);
    fields.Check("bevel", _bevel.value_or(0) >= 0, "must not be negative");
    fields.Operation("SetColor", this, &Shape::SetColor);
    fields.Operation("SetMaterial", this, &Shape::SetMaterial);
}

void Shape::SetSize(Vec3 size) {
    _local.scale = size;
    MarkChanged();
}

void Shape::SetMesh(Primitive mesh, const Pose& place) {
    _mesh = mesh;
    _local = place;
    MarkChanged();
}

// Much of a scene stands still, and many ask where each shape is. A disabled shape is told of no move.
Bounds Shape::WorldBounds() const {
    return _index ? _index->BoundsOf(_slot) : PlacedBounds();
}

Bounds Shape::PlacedBounds() const {
    const Pose pose = Object().WorldPose() * _local;
    return PlacedSolid::BoundsOf(pose.position, pose.rotation, HalfSizeOf(pose.scale));
}

PlacedSolid Shape::Placed() const {
    const Pose pose = Object().WorldPose() * _local;
    const Vec3 halfSize = HalfSizeOf(pose.scale);
    // The default bevel comes from the world size, after the object's scale, just as in `Record`,
    // so tests and drawing start from the same one.
    return {.primitive = _mesh,
            .rotation = pose.rotation,
            .position = pose.position,
            .halfSize = halfSize,
            .rounding = RoundingOf(_mesh, halfSize, _bevel.value_or(UsualBevel(pose.scale)))};
}

Shape::Extent Shape::PlacedExtent() const {
    const Pose& object = Object().WorldPose();
    return {.middle = object.TransformPoint(_local.position), .halfSize = HalfSizeOf(object.scale * _local.scale)};
}

void Shape::SetMaterial(Ref<Material> material) {
    _material = material;
    ResetColor();
}

Material& Shape::OwnMaterial() {
    if (!_ownMaterial || _material != _ownMaterial.get()) {
        Look look = GetLook();
        // `SetMaterial` below drops the shape's own colour, so it is baked into the copied look
        // first, or the shape would change colour here.
        look.color = GetColor();
        _ownMaterial = std::make_unique<Material>(std::move(look));
        SetMaterial(*_ownMaterial);
    }
    return *_ownMaterial;
}

void Shape::SetColor(Color color) {
    _color = color;
    MarkChanged();
}

void Shape::ResetColor() {
    _color.reset();
    MarkChanged();
}

void Shape::SetOpacity(float opacity) {
    if (std::exchange(_opacity, Clamp01(opacity)) != _opacity) MarkChanged();
}

ShapeRecord Shape::Record() const {
    const Pose pose = Object().WorldPose() * _local;
    ShapeRecord record = MakeRecord(_mesh, pose, _bevel.value_or(UsualBevel(pose.scale)), GetLook(), GetColor());
    record.hideBeyond = _hideBeyond;
    record.layer = static_cast<uint8_t>(Object().Layer());
    record.castsShadow = _shadow.value_or(record.castsShadow);
    if (_opacity < 1) {
        // The byte is taken to 0..1 before scaling: an alpha of 204 at opacity 0.5 becomes 0.8 *
        // 0.5 = 0.4.
        record.instance.color.a = Rgba8::Byte(record.instance.color.a / 255.0F * _opacity);
        record.seeThrough = true;
    }
    return record;
}

// It is told of no move while it is disabled.
void Shape::OnEnable() {
    // Raised before `Add`, which copies the count, so that whoever kept the place from before a
    // disabled spell sees that it may be out of date.
    ++_changes;
    _index = &Shared<ShapeIndex>();
    _index->Add(*this);
}

void Shape::OnDisable() {
    // The pointer is cleared before the slot is given up, so later changes cannot flag a slot that
    // another shape has taken.
    std::exchange(_index, nullptr)->Remove(*this);
}

void Shape::MarkChanged() {
    ++_changes;
    if (_index) _index->MarkChanged(_slot, _changes);
}

}  // namespace Engine
