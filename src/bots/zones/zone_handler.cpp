/*
 * Sensors on a bot turn trigger contacts into flags, interactions and platform events. The flags
 * are copied on entry and again at each change, until the zone is dropped.
 */
#include "bots/zones/zone_handler.h"

#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void ZoneHandler::Construct(Bot& bot) {
    _bot = bot;
    Object().Get<SphereCollider>().SetTrigger(true);
}

void ZoneHandler::OnTriggerEnter(Collider& other) {
    IZone* zone = other.Object().Find<IZone>();
    if (!zone || !_bot) return;
    const auto takeFlags = [this, zone] { _bot->ControlFlags = zone->GetFlags(_bot.Get()); };
    DropZone();
    // Read before subscribing, since GetFlags may itself raise the event.
    takeFlags();
    _currentZone = zone;
    zone->FlagsChanged.Subscribe(_whileInZone, takeFlags);
}

void ZoneHandler::OnTriggerExit(Collider& other) {
    // When a bot enters zone A and then an overlapping B, the exit from A is ignored, as B's flags
    // now apply.
    if (!_currentZone || _currentZone != other.Object().Find<IZone>()) return;
    DropZone();
    _bot->ResetControlFlags();
}

void ZoneHandler::DropZone() {
    _whileInZone.Reset();
    _currentZone = nullptr;
}

void InteractionDetector::OnTriggerEnter(Collider& other) {
    if (auto* zone = other.Object().Find<IInteractionZone>(); zone && _bot) zone->Interact(*_bot);
}

void BotPlatformTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().IsOnLayer("Platform")) OnPlatformEnter.Raise(other.Object());
}

}  // namespace Cragspire::BotSystem
