/*
 * Runs the rigid bodies through a Bullet world that exists from the first body on. A step wakes
 * whatever was disturbed, hands the bodies to Bullet, mirrors the solids near them as obstacles,
 * simulates, then reads the poses back and lists the contacts. Bodies are sorted by their depth in
 * the scene, so that parents are written before children. Between steps, `Interpolate` shows
 * in-between poses, which `Prepare` replaces with the exact ones before the next step.
 */
#include "engine/physics/dynamics/dynamics.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/dynamics/obstacle.h"
#include "engine/physics/dynamics/simulated_joint.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Bullet needs more rounds than a body's own settings suggest before a pile stands still.
constexpr int FewestIterations = 10;
/// In whole steps, the joints of a limb that whips round come visibly apart.
constexpr int JointedSubSteps = 2;

bool IsSimulated(const Collider& collider) {
    // A kinematic body does not count: its colliders are treated as obstacles, like scenery.
    return collider.AttachedBody() && !collider.AttachedBody()->IsKinematic();
}

int DepthOf(const Rigidbody& body) {
    int depth = 0;
    for (const SceneObject* above = body.Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

void WakeWithin(std::span<const std::unique_ptr<SimulatedBody>> bodies, const Bounds& bounds) {
    const Bounds near = bounds.Grown(5 * Physics::ContactOffset);
    for (const auto& body : bodies) {
        if (body->Owner().IsSleeping() && body->GetBounds().Intersects(near)) body->Owner().WakeUp();
    }
}

}  // namespace

Dynamics::Dynamics(const Physics& physics, ColliderIndex& index) : _physics(physics), _index(index) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& body) {
    // Wherever there is a body, the code below may therefore use `_solver` without a check.
    if (!_solver) _solver = std::make_unique<Solver>(_physics);
    _bodies.push_back(std::make_unique<SimulatedBody>(*_solver, body));
    Reorder();
}

void Dynamics::Remove(Rigidbody& body) {
    const SimulatedBody* leaving = Find(&body);
    // Joints must let go while the simulated body still exists, since the next line destroys it.
    for (const auto& joint : _joints) joint->ReleaseFrom(*leaving);
    std::erase_if(_bodies, [&](const auto& other) { return other.get() == leaving; });
    // Without bodies `Step` returns before `GatherObstacles`, which would otherwise drop them.
    if (_bodies.empty()) _obstacles.clear();
}

void Dynamics::Add(CharacterJoint& joint) {
    _joints.push_back(std::make_unique<SimulatedJoint>(joint));
}

void Dynamics::Remove(CharacterJoint& joint) {
    std::erase_if(_joints, [&](const auto& other) { return &other->Owner() == &joint; });
    // Asleep, the body would stay hanging where the joint had held it.
    if (auto* body = joint.Object().Find<Rigidbody>()) body->WakeUp();
}

void Dynamics::WakeAround(const Collider& collider) {
    if (!_bodies.empty() && !collider.IsTrigger()) WakeWithin(_bodies, collider.GetBounds());
}

void Dynamics::Refilter() {
    for (const auto& body : _bodies) {
        // Bullet keeps the pairs that it has already filtered, so the proxy is made anew to have
        // them filtered again.
        _solver->Scene().refreshBroadphaseProxy(&body->Body());
        body->Owner().WakeUp();
    }
}

bool Dynamics::Step(float deltaTime, ContactLedger& contacts) {
    if (_bodies.empty() || !WakeDisturbed()) return false;
    SortBodies();
    Prepare(deltaTime);
    GatherObstacles(deltaTime);
    // Bullet counts whole sub-steps, and must not come one short through rounding.
    const int subSteps = _solver->Scene().getNumConstraints() > 0 ? JointedSubSteps : 1;
    // At 0.02 s with two sub-steps, Bullet is given 0.02002 s in steps of 0.01 s and runs 2. The
    // surplus adds up inside Bullet, but `subSteps` also caps the count, so a third is never run.
    _solver->Scene().stepSimulation(deltaTime * 1.001F, subSteps, deltaTime / static_cast<float>(subSteps));
    for (const auto& joint : _joints) joint->Project();
    for (const auto& body : _bodies) body->Pull();
    ListContacts(contacts);
    return true;
}

void Dynamics::Interpolate(float progress, float deltaTime) {
    const auto needsIt = [](const auto& body) { return body->IsInterpolated() && !body->Owner().IsSleeping(); };
    if (std::none_of(_bodies.begin(), _bodies.end(), needsIt)) return;
    SortBodies();
    // In two rounds, or a parent that is shown would look to its child like a move by the game.
    for (const auto& body : _bodies) body->NoticeMove();
    for (const auto& body : _bodies) body->Show(progress, deltaTime);
}

/// Writing a parent's pose after its child's would drag the child along.
void Dynamics::SortBodies() {
    if (std::exchange(_sorted, true)) return;
    std::stable_sort(_bodies.begin(), _bodies.end(),
                     [](const auto& a, const auto& b) { return DepthOf(a->Owner()) < DepthOf(b->Owner()); });
}

/// Tells whether any body is awake.
bool Dynamics::WakeDisturbed() {
    // Moves are noticed first, so that a body woken by one counts as awake below.
    for (const auto& body : _bodies) body->NoticeMove();
    for (const auto& joint : _joints) joint->NoticeMove();
    const auto sleeps = [](const auto& body) { return body->Owner().IsSleeping(); };
    if (std::any_of(_bodies.begin(), _bodies.end(), sleeps)) {
        for (const Collider* collider : _index.Changed()) {
            if (!IsSimulated(*collider)) WakeAround(*collider);
        }
        for (const auto& obstacle : _obstacles) {
            if (obstacle->IsDisplaced()) WakeWithin(_bodies, obstacle->GetBounds());
        }
    }
    return !std::all_of(_bodies.begin(), _bodies.end(), sleeps);
}

void Dynamics::Prepare(float deltaTime) {
    int iterations = FewestIterations;
    for (const auto& body : _bodies) {
        // Shapes and joints are measured from the objects, which must not stand between two steps for that.
        if (body->IsInterpolated()) body->ShowExactly();
        const Rigidbody::Settings& settings = body->Owner().GetSettings();
        // Bullet has one count for the whole world, so the most demanding body sets it: 6 + 1
        // gives way to the least of 10, while 12 + 4 makes it 16 for all.
        iterations = std::max(iterations, settings.solverIterations + settings.solverVelocityIterations);
    }
    _solver->Scene().getSolverInfo().m_numIterations = iterations;
    for (const auto& body : _bodies) body->Push(_physics.Gravity(), deltaTime);
    for (const auto& joint : _joints) {
        const Rigidbody* own = joint->OwnBody();
        if (own && !own->IsKinematic()) joint->Connect(*_solver, Find(own), Find(joint->ConnectedBody()));
    }
}

void Dynamics::GatherObstacles(float deltaTime) {
    // Mirrors are kept from step to step, and those within no body's reach are erased below. A new
    // one is not marked here, so it survives only if it starts out needed.
    for (const auto& obstacle : _obstacles) obstacle->needed = false;
    for (const auto& body : _bodies) {
        _index.SearchBox(false, body->Reach(deltaTime), [&](Collider& collider) {
            if (IsSimulated(collider)) return;
            const auto mirror = std::find_if(_obstacles.begin(), _obstacles.end(),
                                             [&](const auto& obstacle) { return obstacle->Mirrors(collider); });
            if (mirror == _obstacles.end()) {
                _obstacles.push_back(std::make_unique<Obstacle>(*_solver, collider));
            } else {
                (*mirror)->needed = true;
            }
        });
    }
    std::erase_if(_obstacles, [](const auto& obstacle) { return !obstacle->needed; });
    for (const auto& obstacle : _obstacles) obstacle->Follow();
}

void Dynamics::ListContacts(ContactLedger& contacts) const {
    btDispatcher& dispatcher = *_solver->Scene().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Distances are negative where solids overlap, so -0.02 beats 0.001. A point slightly
            // apart still counts if the solver pushed at it.
            const bool touches = point.getDistance() <= Physics::ContactOffset || point.getAppliedImpulse() > 0;
            if (touches && (!deepest || point.getDistance() < deepest->getDistance())) deepest = &point;
        }
        if (!deepest) continue;
        // Whatever is in the Bullet world must carry its `Participant` as the user pointer, since
        // the cast cannot check.
        const auto& a = *static_cast<const Participant*>(manifold.getBody0()->getUserPointer());
        const auto& b = *static_cast<const Participant*>(manifold.getBody1()->getUserPointer());
        Collider* first = a.ColliderOf(deepest->m_index0);
        Collider* second = b.ColliderOf(deepest->m_index1);
        if (!first || !second) continue;
        // Bullet's normal points from B to A, which is from the other side towards `first`. If A
        // came in at 3 m/s against a resting B, the relative velocity is -3 along A's path;
        // `Between` may still swap the sides and reverse both.
        contacts.Add(Contact::Between(*first, *second, FromBullet(deepest->getPositionWorldOnB()),
                                      FromBullet(deepest->m_normalWorldOnB), b.EntryVelocity() - a.EntryVelocity()));
    }
}

SimulatedBody* Dynamics::Find(const Rigidbody* body) const {
    // A null `body` matches no owner, so a joint without a connected body gets null for its second
    // side.
    const auto found =
        std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& other) { return &other->Owner() == body; });
    return found == _bodies.end() ? nullptr : found->get();
}

}  // namespace Engine
