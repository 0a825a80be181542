/*
 * Reads a jump point's fields, settles at creation whether the linked point may be used, and
 * rebuilds the trigger on request.
 */
#include "bots/jumps/jump_point.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void JumpPoint::Describe(Fields& fields) {
    fields("_colliderType", colliderType);
    fields("_jumpData", jumpData);
    fields("OverrideJumpData", OverrideJumpData);
    fields("CanDoubleJump", CanDoubleJump);
    fields("LinkJumpPoint", LinkJumpPoint);
    fields("CanJumpOnLinkPoint", CanJumpOnLinkPoint);
}

void JumpPoint::OnCreate() {
    // Without a link the flag has no effect. The linked object must carry a collider, whichever
    // shape it has.
    if (!CanJumpOnLinkPoint && LinkJumpPoint) LinkJumpPoint->Object().Get<Collider>().SetEnabled(false);
}

Collider& JumpPoint::ChangeCollider() {
    // This runs before the new trigger is added, which would otherwise be destroyed with the rest.
    Object().ForEach<Collider>([](Collider& old) {
        old.SetEnabled(false);
        old.Destroy();
    });
    Collider& trigger = colliderType == ColliderType::Box ? static_cast<Collider&>(Object().Add<BoxCollider>())
                                                          : Object().Add<SphereCollider>();
    trigger.SetTrigger(true);
    return trigger;
}

void JumpPointSetter::Describe(Fields& fields) {
    fields.Required("_jumpPoint", _jumpPoint);
}

}  // namespace Cragspire::BotSystem
