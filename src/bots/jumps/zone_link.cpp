/*
 * Keeps a navigation link in the path finder while the component is enabled and has an end.
 * Enabling tries to add the link, and so does each scan that the finder reports. A shared timer
 * has every enabled link compare its objects with the remembered positions, and a link that is out
 * of date is removed and made anew.
 */
#include "bots/jumps/zone_link.h"

#include "engine/content/fields.h"

namespace Cragspire::BotSystem {
namespace {

// The second component of `size` runs along z, and the height stays that of the centre. A centre x
// of 10 and a width of 4 give an x from 8 to 12.
Vec3 RandomPointAround(Vec3 center, Vec2 size) {
    const float x = Rng().Range(center.x - size.x / 2, center.x + size.x / 2);
    return {x, center.y, Rng().Range(center.z - size.y / 2, center.z + size.y / 2)};
}

}  // namespace

/// Looks after all links at once, and seldom: a level has hundreds, and they hardly ever move.
class ZoneLink::Upkeep final : public Tracked {
public:
    Event<> OnDue;

    explicit Upkeep(World& world) {
        world.Hooks.OnUpdated.Subscribe(this, [this] {
            if (Time().Frame() % Period == 0) OnDue.Raise();
        });
    }

private:
    static constexpr int Period = 16;  ///< Frames.
};

void ZoneLink::Describe(Fields& fields) {
    fields("_end", end);
    fields("_startSize", startSize);
    fields("_endSize", endSize);
    fields("_costFactor", costFactor);
    fields("_oneWay", oneWay);
    fields("_linkTag", linkTag);
    fields("_graphMask", graphMask);
    fields.Operation("Apply", this, &ZoneLink::Apply);
}

void ZoneLink::OnEnable() {
    // Forgetting the finder makes `TryAddLink` subscribe to its scans again, as the last
    // subscription was bound to the time until the component was disabled.
    _finder = nullptr;
    Shared<Upkeep>().OnDue.Subscribe(WhileEnabled(), [this] {
        if (IsOutdated()) Apply();
    });
    TryAddLink();
}

void ZoneLink::Apply() {
    RemoveLink();
    TryAddLink();
}

bool ZoneLink::IsOutdated() const {
    // With one of the two missing, the link is outdated: a link without an end has to go, and an
    // end without a link deserves another try. With both missing there is nothing to do.
    if (!_link || !end) return static_cast<bool>(_link) != static_cast<bool>(end);
    return Object().Position() != _linkedStart || end->Position() != _linkedEnd;
}

void ZoneLink::TryAddLink() {
    PathFinder* finder = PathFinder::Current();
    if (!finder || !IsActiveAndEnabled()) return;
    // The exchange stores the finder and yields the previous one, so repeated calls with the same
    // finder do not subscribe twice.
    if (std::exchange(_finder, finder) != finder) finder->OnScanned.Subscribe(WhileEnabled(), [this] { TryAddLink(); });
    // Having no link counts as inactive and passes. A link in any other state stays, so a scan
    // adds no second one beside it.
    if (Status() != LinkStatus::Inactive && Status() != LinkStatus::PendingRemoval) return;
    _link = nullptr;
    if (!end) return;

    // The objects' own positions are kept, not the random ends, which `IsOutdated` could not
    // compare with them.
    _linkedStart = Object().Position();
    _linkedEnd = end->Position();
    _link = std::make_shared<NavLink>();
    _link->name = Object().Path();
    _link->start = RandomPointAround(_linkedStart, startSize);
    _link->end = RandomPointAround(_linkedEnd, endSize);
    _link->oneWay = oneWay;
    _link->costFactor = costFactor;
    _link->tag = linkTag;
    _link->graphMask = graphMask;
    finder->AddLink(_link);
}

void ZoneLink::RemoveLink() {
    if (_link && _finder) _finder->RemoveLink(*_link);
    _link = nullptr;
}

}  // namespace Cragspire::BotSystem
