#pragma once

#include <memory>
#include <vector>

namespace Engine {

class CharacterJoint;
class Collider;
class ColliderIndex;
class ContactLedger;
class Obstacle;
class Physics;
class Rigidbody;
class SimulatedBody;
class SimulatedJoint;
class Solver;

/// Simulates the bodies that are not kinematic. The solver is only shown the solids near them, and does not run
/// while they all sleep, so scenery costs nothing here.
class Dynamics {
public:
    Dynamics(const Physics& physics, ColliderIndex& index);
    ~Dynamics();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    /// Wakes the bodies that may be leaning on `collider`.
    void WakeAround(const Collider& collider);
    /// Takes note that other layers ignore each other now.
    void Refilter();
    /// Takes note that a body has another place in the hierarchy.
    void Reorder() { _sorted = false; }

    /// False when everything slept, in which case no contacts were listed.
    bool Step(float deltaTime, ContactLedger& contacts);
    /// Shows the bodies that ask for it between two steps; `progress` runs from 0 to 1.
    void Interpolate(float progress, float deltaTime);

private:
    void SortBodies();
    bool WakeDisturbed();
    void Prepare(float deltaTime);
    void GatherObstacles(float deltaTime);
    void ListContacts(ContactLedger& contacts) const;
    SimulatedBody* Find(const Rigidbody* body) const;

    const Physics& _physics;
    ColliderIndex& _index;
    std::unique_ptr<Solver> _solver;  ///< Made for the first body: most scenes have none.
    std::vector<std::unique_ptr<Obstacle>> _obstacles;
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;  ///< Parents before their children.
    std::vector<std::unique_ptr<SimulatedJoint>> _joints;
    bool _sorted = true;
};

}  // namespace Engine
