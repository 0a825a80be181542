#pragma once

#include "character/gravity/gravity_field.h"
#include "engine/physics/collider.h"

/// Which way is up at a point, for each shape of gravity field and of water.
namespace MOSSGATE::StrideKit::GravityHelper {

Vec3 GetUpDirectionFromBox(const GravityField& field, Vec3 point);
Vec3 GetUpDirectionFromSphere(const GravityField& field, Vec3 point);
Vec3 GetUpDirectionFromCapsule(const GravityField& field, Vec3 point);
Vec3 GetUpDirectionFromCylinder(const GravityField& field, Vec3 point);
Vec3 GetUpDirectionFromHalfPipe(const GravityField& field, Vec3 point, bool inwards);
Vec3 GetUpDirectionFromDisc(const GravityField& field, Vec3 point);

/// The world's up for a mesh, or for no collider.
Vec3 GetUpDirection(const Collider* collider, Vec3 point);
/// For a box only the top counts. False for a mesh, or for no collider.
bool IsPointInsideField(const Collider* collider, Vec3 point);

}  // namespace MOSSGATE::StrideKit::GravityHelper
