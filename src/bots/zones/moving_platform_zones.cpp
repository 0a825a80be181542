/*
 * Holds bots at the stops and on the platforms, and releases them when the two come close. A stop
 * measures the distance to its targets and raises its event when the answer changes; the
 * platform's target hears that and gives its riders the flags of the first stop that allows
 * movement. While bots are inside, a task repeats the measuring once a frame.
 */
#include "bots/zones/moving_platform_zones.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace Cragspire::BotSystem {

void WatchedZone::OnCreate() {
    Object().Get<Collider>().SetTrigger(true);
}

void WatchedZone::OnTriggerEnter(Collider& other) {
    if (Bot* bot = TryGetBot(other)) Admit(*bot);
}

void WatchedZone::OnTriggerExit(Collider& other) {
    if (const Bot* bot = TryGetBot(other))
        std::erase_if(_visitors, [bot](const Visitor& visitor) { return visitor.bot == bot; });
}

// Dead entries go first, so a bot that died inside and came back starts again with waiting flags.
WatchedZone::Visitor& WatchedZone::Admit(Bot& bot) {
    DropTheDead();
    if (!_watching.IsRunning()) _watching = Start(WatchWhileVisited());
    const auto known = std::ranges::find(_visitors, Ref(bot), &Visitor::bot);
    return known != _visitors.end() ? *known : _visitors.emplace_back(bot, bot.Object().WhileActive(), Waiting);
}

Task<> WatchedZone::WatchWhileVisited() {
    do {
        co_await NextFrame();
        DropTheDead();
        Watch();
    } while (!_visitors.empty());
}

void WatchedZone::DropTheDead() {
    std::erase_if(_visitors, [](const Visitor& visitor) { return !visitor.whileActive.IsAlive(); });
}

void MovingPlatformTarget::AddZone(IZone& zone) {
    if (std::ranges::count(_zones, Ref(zone)) > 0) return;
    _zones.emplace_back(zone);
    zone.FlagsChanged.Subscribe(this, &MovingPlatformTarget::TryChangeFlags);
}

void MovingPlatformTarget::TryChangeFlags() {
    for (const Ref<IZone>& zone : _zones) {
        const BotControlFlags flags = zone ? zone->GetFlags(nullptr) : Waiting;
        if (!flags.CanMove) continue;
        for (Visitor& rider : _visitors) rider.flags = flags;
        FlagsChanged.Raise();
        return;
    }
}

// Asks the stops, not its own TryChangeFlags, which would free a rider where it boarded. With a
// limit of 1, a rider that boards at 0.8 stays held, 1.3 on leaving frees nobody, and 0.9 at the
// next stop lets it go.
void MovingPlatformTarget::Watch() {
    for (const Ref<IZone>& zone : _zones) {
        if (zone) zone->TryChangeFlags();
    }
}

void MovingPlatformZone::Describe(Fields& fields) {
    fields("_minDistance", minDistance);
    fields.Required("_targets", targets);
}

void MovingPlatformZone::OnCreate() {
    WatchedZone::OnCreate();
    for (const Ref<MovingPlatformTarget>& target : targets) target->AddZone(*this);
}

BotControlFlags MovingPlatformZone::GetFlags(Bot* /*bot*/) {
    TryChangeFlags();
    return _flags;
}

void MovingPlatformZone::TryChangeFlags() {
    const bool isNear = std::ranges::any_of(targets, [this](const Ref<MovingPlatformTarget>& target) {
        return target && Distance(target->Object().Position(), Object().Position()) <= minDistance;
    });
    // Stored before the event is raised: a listener that calls GetFlags comes back here and must
    // find no change, or it would recurse.
    if (std::exchange(_flags.CanMove, isNear) != isNear) FlagsChanged.Raise();
}

}  // namespace Cragspire::BotSystem
