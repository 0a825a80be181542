/*
 * Sets up the physics of a jointed figure in bulk. `RefreshComponents` fills the lists of bodies
 * and colliders, and the setters then loop over whatever those lists hold, so a part added later
 * is missed until the next refresh. `ApplyAll` pushes the configured fields through the same
 * setters. `RagdollRig` joins in through `OnRefresh` and `OnApply`, which the base calls last, to
 * do the same for its joints.
 */
#include "special_levels/ragdoll/body_group.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace Cragspire::Levels::Rope {
namespace {

template <class T>
std::vector<Ref<T>> AllBelow(const SceneObject& object) {
    const std::vector<T*> found = object.FindAllInChildren<T>();
    return {found.begin(), found.end()};
}

// Hands the count back so that it can be checked inside the call to `Set`; a negative one throws
// before any body is changed.
int CheckedCount(int count) {
    if (count < 0) throw std::out_of_range("count");
    return count;
}

}  // namespace

void BodyGroup::Describe(Fields& fields) {
    // The check comes after the read, so it tests the value that was just read.
    const auto notNegative = [&fields](std::string_view name, auto& value) {
        fields(name, value);
        fields.Check(name, value >= 0, "must not be negative");
    };
    fields("rigidbodyInterpolation", rigidbodyInterpolation);
    fields("collisionDetectionMode", collisionDetectionMode);
    fields("kinematic", kinematic);
    fields("useGravity", useGravity);
    fields("applySolverIterations", applySolverIterations);
    notNegative("solverIterations", solverIterations);
    notNegative("solverVelocityIterations", solverVelocityIterations);
    fields("applyMassSettings", applyMassSettings);
    notNegative("totalMass", totalMass);
    notNegative("massMultiplier", massMultiplier);
    notNegative("allDrag", allDrag);
    fields("unfreezeAllRigidbodies", unfreezeAllRigidbodies);
    fields("refreshOnCreate", refreshOnCreate);
    fields("applyOnCreate", applyOnCreate);
    fields("rigidbodies", rigidbodies);
    fields("colliders", colliders);
    fields("_animator", _animator);
    DescribeOperations(fields);
}

void BodyGroup::DescribeOperations(Fields& fields) {
    fields.Operation("RefreshComponents", this, &BodyGroup::RefreshComponents);
    fields.Operation("ApplyAll", this, &BodyGroup::ApplyAll);
    fields.Operation("UnfreezeAll", this, &BodyGroup::UnfreezeAll);
    fields.Operation("EnableKinematic", [this] { SetKinematic(true); });
    fields.Operation("DisableKinematic", [this] { SetKinematic(false); });
    fields.Operation("EnableGravity", [this] { SetGravity(true); });
    fields.Operation("DisableGravity", [this] { SetGravity(false); });
    fields.Operation("Interpolate", [this] { SetInterpolation(Interpolation::Interpolate); });
    fields.Operation("Extrapolate", [this] { SetInterpolation(Interpolation::Extrapolate); });
    fields.Operation("DisableInterpolation", [this] { SetInterpolation(Interpolation::None); });
    using enum CollisionDetection;
    fields.Operation("SetDiscreteMode", [this] { SetCollisionDetectionMode(Discrete); });
    fields.Operation("SetContinuousMode", [this] { SetCollisionDetectionMode(Continuous); });
    fields.Operation("SetContinuousDynamicMode", [this] { SetCollisionDetectionMode(ContinuousDynamic); });
    fields.Operation("SetContinuousSpeculativeMode", [this] { SetCollisionDetectionMode(ContinuousSpeculative); });
}

void BodyGroup::OnCreate() {
    // Must come first, since the steps below work on the lists it fills. Without it they use the
    // lists given through the fields.
    if (refreshOnCreate) RefreshComponents();
    // `ApplyAll` leaves the solver counts out, so they have a switch of their own and can be set
    // without the rest.
    if (applySolverIterations) {
        SetSolverIterations(solverIterations);
        SetVelocitySolverIterations(solverVelocityIterations);
    }
    if (applyOnCreate) ApplyAll();
}

void BodyGroup::RefreshComponents() {
    rigidbodies = AllBelow<Rigidbody>(Object());
    colliders = AllBelow<Collider>(Object());
    // The walk starts at the object itself and climbs until there is no parent.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        above->ForEach<Collider>([this](Collider& collider) { colliders.emplace_back(collider); });
    }
    // Last, so that an override finds the new bodies and colliders in place.
    OnRefresh();
}

void BodyGroup::ApplyAll() {
    // Thrown before any setter runs. The single setters do nothing on an empty list instead.
    if (rigidbodies.empty()) throw std::logic_error("Rigidbodies list is empty! Try to refresh components.");
    SetInterpolation(rigidbodyInterpolation);
    SetCollisionDetectionMode(collisionDetectionMode);
    SetKinematic(kinematic);
    SetGravity(useGravity);
    // Mass and drag are changed only on request; otherwise each body keeps its own.
    if (applyMassSettings) AffectMassWithMultiplier();
    if (unfreezeAllRigidbodies) UnfreezeAll();
    OnApply();
}

void BodyGroup::SetKinematic(bool status) {
    // The animator first: it poses the parts as it lets go, and the bodies must start from there.
    if (_animator) _animator->SetEnabled(status);
    for (const Ref<Rigidbody>& body : rigidbodies) body->SetKinematic(status);
    for (const Ref<Collider>& collider : colliders) {
        // The solid colliders work only while physics moves the bodies. Triggers are skipped and
        // keep their state in both modes.
        if (!collider->IsTrigger()) collider->SetEnabled(!status);
    }
}

void BodyGroup::SetSolverIterations(int count) {
    Set(&Rigidbody::Settings::solverIterations, CheckedCount(count));
}

void BodyGroup::SetVelocitySolverIterations(int count) {
    Set(&Rigidbody::Settings::solverVelocityIterations, CheckedCount(count));
}

void BodyGroup::AffectMassWithMultiplier() {
    // Avoids dividing by a count of zero.
    if (rigidbodies.empty()) return;
    // 60 kg over 12 bodies with a multiplier of 2 gives 60 / 12 * 2 = 10 kg each, so the
    // multiplier scales the whole figure, here to 120 kg.
    Set(&Rigidbody::Settings::mass, totalMass / static_cast<float>(rigidbodies.size()) * massMultiplier);
    Set(&Rigidbody::Settings::drag, allDrag);
    Set(&Rigidbody::Settings::angularDrag, allDrag);
}

// Each body gets the full force, not a share of it: a force of 5 on 12 bodies adds up to 60. The
// direction is not normalised, so a length of 2 doubles that.
void BodyGroup::AddForce(Vec3 direction, float force, ForceMode mode) const {
    for (const Ref<Rigidbody>& body : rigidbodies) body->AddForce(direction * force, mode);
}

void BodyGroup::AddTorque(Vec3 direction, float force, ForceMode mode) const {
    for (const Ref<Rigidbody>& body : rigidbodies) body->AddTorque(direction * force, mode);
}

void BodyGroup::AddExplosionForce(float force, Vec3 position, float radius, float upwardsMultiplier,
                                  ForceMode mode) const {
    for (const Ref<Rigidbody>& body : rigidbodies)
        body->AddExplosionForce(force, position, radius, upwardsMultiplier, mode);
}

// The base goes first and adds its own fields and operations, so a rig offers the group's as well
// as the joint ones.
void RagdollRig::Describe(Fields& fields) {
    BodyGroup::Describe(fields);
    fields("ragdollLayer", ragdollLayer);
    fields("enableProjection", enableProjection);
    fields("enablePreprocessing", enablePreprocessing);
    fields("projectionDistance", projectionDistance);
    fields.Check("projectionDistance", projectionDistance >= 0, "must not be negative");
    fields("projectionAngle", projectionAngle);
    fields.Check("projectionAngle", projectionAngle >= 0, "must not be negative");
    fields("characterJoints", characterJoints);
    fields.Operation("EnableRagdoll", this, &RagdollRig::EnableRagdoll);
    fields.Operation("DisableRagdoll", this, &RagdollRig::DisableRagdoll);
    fields.Operation("StabiliseJoints", this, &RagdollRig::StabiliseJoints);
    fields.Operation("EnableProjection", [this] { SetProjectionStatus(true); });
    fields.Operation("DisableProjection", [this] { SetProjectionStatus(false); });
    fields.Operation("EnablePreprocessing", [this] { SetPreprocessingStatus(true); });
    fields.Operation("DisablePreprocessing", [this] { SetPreprocessingStatus(false); });
}

// Replaces the joint list in the same refresh as the bodies, so the two stay in step.
void RagdollRig::OnRefresh() {
    characterJoints = AllBelow<CharacterJoint>(Object());
}

void RagdollRig::OnApply() {
    SetProjectionStatus(enableProjection);
    SetPreprocessingStatus(enablePreprocessing);
    // With projection off, the joints keep the distance and angle they already had.
    if (!enableProjection) return;
    SetProjectionDistance(projectionDistance);
    SetProjectionAngle(projectionAngle);
}

// Changes the bodies but not the `kinematic` and `useGravity` fields, so a later `ApplyAll` goes
// back to what those say.
void RagdollRig::EnableRagdoll() {
    SetKinematic(false);
    SetGravity(true);
}

void RagdollRig::DisableRagdoll() {
    SetKinematic(true);
    SetGravity(false);
}

// Uses the fixed defaults, not the configured distance and angle, and leaves the fields as they
// are. A later `ApplyAll` therefore overwrites the joint settings made here.
void RagdollRig::StabiliseJoints() {
    SetProjectionStatus(true);
    SetPreprocessingStatus(true);
    SetProjectionDistance(DefaultProjectionDistance);
    SetProjectionAngle(DefaultProjectionAngle);
    // The layer is paired with itself in the shared physics, so this reaches every object on that
    // layer, not just this rig, and `DisableRagdoll` does not undo it. With no layer name,
    // collisions stay as they are.
    if (!ragdollLayer.empty())
        Shared<Physics>().IgnoreLayerCollision(LayerNamed(ragdollLayer), LayerNamed(ragdollLayer));
}

// Like the three setters below, this writes to the joints listed at the last refresh and does
// nothing when there are none.
void RagdollRig::SetProjectionStatus(bool status) {
    for (const Ref<CharacterJoint>& joint : characterJoints) joint->projection.enabled = status;
}

void RagdollRig::SetPreprocessingStatus(bool status) {
    for (const Ref<CharacterJoint>& joint : characterJoints) joint->enablePreprocessing = status;
}

void RagdollRig::SetProjectionDistance(float distance) {
    for (const Ref<CharacterJoint>& joint : characterJoints) joint->projection.distance = distance;
}

void RagdollRig::SetProjectionAngle(float angle) {
    for (const Ref<CharacterJoint>& joint : characterJoints) joint->projection.angle = angle;
}

}  // namespace Cragspire::Levels::Rope
