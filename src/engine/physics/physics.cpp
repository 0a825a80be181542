/*
 * Answers casts and overlap queries, and runs the fixed step that moves bodies and finds trigger
 * contacts. Queries first narrow the colliders through the index by their boxes, then filter them,
 * and then measure the exact shapes. A step simulates, looks for trigger contacts among what
 * changed, clears the change marks and only then reports, so both halves share the index and its
 * marks.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/dynamics/dynamics.h"
#include "engine/physics/geometry/sweep.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

bool Passes(const QueryFilter& filter, const Collider& collider) {
    const SceneObject& object = collider.Object();
    return &object != filter.ignored && filter.layers.Contains(object.Layer());
}

/// Tells which boxes a moving box passes through, by following its centre through each box grown by its size.
class BoxPath {
public:
    BoxPath(const Bounds& start, Vec3 direction) : _start(start.Grown(Slack)) {
        for (int axis = 0; axis < 3; ++axis)
            _pace[axis] = Sign(direction[axis]) / std::max(std::abs(direction[axis]), 1e-20F);
    }

    // A box from 0 to 1 moving along +x meets one from 5 to 6 between 4 and 6 metres, slack aside.
    // The boxes meet when the stretches of the three axes share some travel between 0 and
    // `distance`.
    bool Meets(const Bounds& bounds, float distance) const {
        const Vec3 toMin = (bounds.min - _start.max) * _pace;
        const Vec3 toMax = (bounds.max - _start.min) * _pace;
        const Vec3 enter = glm::min(toMin, toMax);
        const Vec3 leave = glm::max(toMin, toMax);
        return std::max({enter.x, enter.y, enter.z, 0.0F}) <= std::min({leave.x, leave.y, leave.z, distance});
    }

private:
    static constexpr float Slack = 1e-3F;  ///< Metres; keeps a ray down the seam between two blocks from missing both.

    Bounds _start;
    Vec3 _pace;  ///< Metres of travel for each metre along an axis.
};

template <class Probe>
std::span<Collider*> CollectOverlaps(ColliderIndex& index, const Probe& probe, std::span<Collider*> buffer,
                                     const QueryFilter& filter) {
    size_t count = 0;
    const auto visit = [&](Collider& collider) {
        // Once the buffer is full, further colliders are passed over. Triggers are searched last,
        // so solid colliders get the room first.
        if (count == buffer.size() || !Passes(filter, collider)) return;
        if (Separate(probe, collider.GetShape()).gap <= 0) buffer[count++] = &collider;
    };
    index.SearchBox(false, probe.GetBounds(), visit);
    if (filter.hitTriggers) index.SearchBox(true, probe.GetBounds(), visit);
    return buffer.first(count);
}

}  // namespace

// `Dynamics` is given the index, so `_index` must be declared before `_dynamics`; it is then also
// destroyed after it.
Physics::Physics(World& world)
    : _index(std::make_unique<ColliderIndex>()),
      _triggers(std::make_unique<ContactLedger>(ContactLedger::Kind::Trigger)),
      _collisions(std::make_unique<ContactLedger>(ContactLedger::Kind::Collision)),
      _dynamics(std::make_unique<Dynamics>(*this, *_index)) {
    world.Hooks.OnFixedStep.Subscribe(this, [this] { Step(Clock::FixedStep); });
    world.Hooks.OnUpdated.Subscribe(this,
                                    [this] { _dynamics->Interpolate(Time().FixedStepFraction(), Clock::FixedStep); });
}

// Defined here because the header only declares the types that the pointers own.
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 top, Vec3 bottom, float radius, Vec3 direction, float distance,
                                               const QueryFilter& filter) {
    const float length = Length(direction);
    // Written as a negation so that NaN is turned away along with a zero direction.
    if (!(length > 0 && distance >= 0)) return std::nullopt;
    direction /= length;
    const Capsule probe{top, bottom, radius};
    const BoxPath path(probe.GetBounds(), direction);

    // `nearest.distance` starts as the limit and shrinks with each hit. Both the box test and the
    // sweep read it, so a later collider can replace the hit only if it is no farther away.
    SurfaceHit nearest{.distance = distance};
    Collider* struck = nullptr;
    const auto reaches = [&](const Bounds& bounds) { return path.Meets(bounds, nearest.distance); };
    const auto visit = [&](Collider& collider) {
        if (!Passes(filter, collider)) return;
        if (const auto hit = Sweep(probe, direction, nearest.distance, collider.GetShape())) {
            nearest = *hit;
            struck = &collider;
        }
    };
    _index->Search(false, reaches, visit);
    if (filter.hitTriggers) _index->Search(true, reaches, visit);
    if (!struck) return std::nullopt;
    return RaycastHit{nearest.point, nearest.normal, nearest.distance, struck};
}

std::span<Collider*> Physics::Overlap(const ConvexShape& shape, std::span<Collider*> buffer,
                                      const QueryFilter& filter) {
    return CollectOverlaps(*_index, shape, buffer, filter);
}

std::span<Collider*> Physics::OverlapCapsule(Vec3 top, Vec3 bottom, float radius, std::span<Collider*> buffer,
                                             const QueryFilter& filter) {
    return CollectOverlaps(*_index, Capsule{top, bottom, radius}, buffer, filter);
}

void Physics::IgnoreLayerCollision(int layer, int other, bool ignore) {
    // Leaves when the pair is already as asked, so the flips below always change it.
    if (LayersTouching(layer).Contains(other) != ignore) return;
    _ignoredLayers.at(layer) ^= 1U << other;
    // Layers 3 and 5 set bit 5 of word 3 and bit 3 of word 5, which keeps the table symmetric. For
    // a layer with itself, a second flip would undo the first.
    if (layer != other) _ignoredLayers.at(other) ^= 1U << layer;
    // Trigger contacts of unchanged colliders are carried over unchecked, so without this the new
    // rule would not reach them.
    _index->MarkAllChanged();
    _dynamics->Refilter();
}

void Physics::Step(float deltaTime) {
    const bool simulated = _dynamics->Step(deltaTime, *_collisions);
    FindTriggerContacts();
    // Forgetting before the reports keeps any change marked during a report for the next step.
    _index->ForgetChanges();
    _triggers->Report();
    if (simulated) _collisions->Report();
}

/// Only colliders that changed are looked at: a contact between two that did not still holds.
void Physics::FindTriggerContacts() {
    for (const Contact& contact : _triggers->Previous()) {
        // A contact with a changed collider is dropped here and lasts only if the search below
        // finds it again.
        if (contact.IsLive() && !contact.first->ChangedSinceLastStep() && !contact.second->ChangedSinceLastStep()) {
            _triggers->Add(contact);
        }
    }
    for (Collider* collider : _index->Changed()) FindTriggerContactsOf(*collider);
}

void Physics::FindTriggerContactsOf(Collider& collider) {
    const ConvexShape& shape = collider.GetShape();
    const LayerMask layers = LayersTouching(collider.Object().Layer());
    const bool isMover = collider.IsMover();
    // Of changed colliders with serials 4 and 9, only the visit from 9 records the pair. Equal
    // serials are turned away too, which stops a collider from meeting itself.
    const auto visit = [&](Collider& other) {
        // When both changed, the pair is the business of the later one.
        if (other.ChangedSinceLastStep() && other.Serial() >= collider.Serial()) return;
        if (!isMover && !other.IsMover()) return;
        // Colliders of one body do not trigger each other; the first test keeps two without a body
        // from passing as such a pair.
        if (other.AttachedBody() && other.AttachedBody() == collider.AttachedBody()) return;
        if (layers.Contains(other.Object().Layer()) && Separate(shape, other.GetShape()).gap <= 0) {
            _triggers->Add(Contact::Between(collider, other));
        }
    };
    const Bounds bounds = shape.GetBounds();
    _index->SearchBox(true, bounds, visit);
    // A solid collider looks only for triggers, so a contact has at least one trigger in it.
    if (collider.IsTrigger()) _index->SearchBox(false, bounds, visit);
}

}  // namespace Engine
