/*
 * Launches a rocket from a template and replaces it with an explosion at its first collision.
 */
#include "levels/props/rocket.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace Cragspire {

void RpgScript::Describe(Fields& fields) {
    fields.Required("rocket", rocket);
    fields.Operation("Shoot", this, &RpgScript::Shoot);
}

void RpgScript::Shoot() {
    constexpr float Speed = 20;  // Metres a second.
    SceneObject& fired = Instantiate(rocket, {.position = Object().Position(), .rotation = Object().Rotation()});
    // The speed is set on the new copy, so its root must have a rigid body.
    fired.Get<Rigidbody>().SetVelocity(Object().Right() * Speed);
}

void RocketScript::Describe(Fields& fields) {
    fields.Required("Explosion", Explosion);
}

void RocketScript::OnCollisionEnter(const Collision& /*collision*/) {
    // Further contacts may be reported before the object is gone; the flag keeps them from
    // spawning a second explosion.
    if (std::exchange(_hasBurst, true)) return;
    Instantiate(Explosion, {.position = Object().Position(), .rotation = Euler(0, 0, 0)});
    Object().Destroy();
}

}  // namespace Cragspire
