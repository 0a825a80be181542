#include "bots/looks/name_tag_layout.h"

#include <algorithm>
#include <optional>

#include "bots/looks/name_tag.h"
#include "engine/render/view.h"
#include "engine/ui/box.h"
#include "engine/ui/screen_room.h"

namespace Cragspire::BotSystem {
namespace {

// A name's height on the screen, as shares of the screen's: nearer ones would hide their climber, farther ones could
// not be read.
constexpr float LargestHeight = 0.05F;
constexpr float SmallestHeight = 0.03F;
// Metres: fully opaque up to the first, and at the second as faint as the layout makes them.
constexpr float FadeStart = 20;
constexpr float FadeEnd = 60;
constexpr float FaintestAlpha = 0.45F;
constexpr float MaxLift = 2;      ///< Tag heights that a tag may climb over the names before it.
constexpr float Gap = 0.1F;       ///< Of a tag's height, between two stacked tags.
constexpr float Padding = 0.3F;   ///< Of a name's height, beside it.
constexpr float LiftRate = 12;    ///< The share of the way that a tag moves in a second, nearly.
constexpr float FadeRate = 4;     ///< Alpha a second.
constexpr float LongGap = 0.25F;  ///< Seconds between pictures after which tags jump to their places.
// Metres by which a tag that stood at its home is taken for nearer than it is, so that two climbers side by side do not
// take turns at lifting their names.
constexpr float Stickiness = 1.5F;

/// Where a tag lies now, in pixels from the top left.
Box BoxOf(const TagSpot& spot) {
    return Box::Around(spot.anchor - Vec2(0, spot.lift), spot.size);
}

/// The line that the bottom of `spot` has to rise above, where it lies now, to clear the nearer clear tag that it
/// covers by `Gap`, or the taken room that it covers or comes within `margin` pixels of by that margin; if any.
std::optional<float> LineToClear(const TagSpot& spot, std::span<const TagSpot> nearer, std::span<const Box> taken,
                                 float margin) {
    const Box box = BoxOf(spot);
    for (const TagSpot& other : nearer) {
        if (other.isClear && box.Meets(BoxOf(other))) return BoxOf(other).min.y - Gap * spot.size.y;
    }
    // Half a pixel short of the margin is near enough, so that a tag that rose by just the margin is clear.
    const Box kept = box.Grown(std::max(margin - 0.5F, 0.0F));
    for (const Box& room : taken) {
        if (kept.Meets(room)) return room.min.y - margin;
    }
    return std::nullopt;
}

}  // namespace

void Declutter(std::span<TagSpot> spots, std::span<const Box> taken, float margin, float maxLift) {
    std::ranges::sort(spots, std::less(), &TagSpot::rank);
    for (size_t i = 0; i < spots.size(); ++i) {
        TagSpot& spot = spots[i];
        spot.lift = 0;
        spot.isClear = true;
        // Lifts only grow, so this ends: on a clear spot, or above the room it may climb.
        while (const std::optional<float> line = LineToClear(spot, spots.first(i), taken, margin)) {
            spot.lift = spot.anchor.y + spot.size.y * 0.5F - *line;
            if (spot.lift > maxLift * spot.size.y) {
                spot.isClear = false;
                break;
            }
        }
        if (BoxOf(spot).min.y < 0) spot.isClear = false;
    }
}

NameTagLayout::NameTagLayout(World& world) : _world(world) {
    world.Shared<ScreenRoom>().OnArranged.Subscribe(_drawing, [this](const View& view) { Arrange(view); });
}

void NameTagLayout::Add(NameTag& tag) {
    _tags.emplace_back(tag);
}

void NameTagLayout::Remove(NameTag& tag) {
    std::erase_if(_tags, [&](const Ref<NameTag>& each) { return !each || each.Get() == &tag; });
}

void NameTagLayout::Arrange(const View& view) {
    if (_tags.empty()) return;
    const float now = static_cast<float>(_world.GetClock().UnscaledNow());

    _spots.clear();
    for (const Ref<NameTag>& tag : _tags) {
        if (!tag) continue;
        const Vec3 home = tag->Home();
        const Vec3 onScreen = view.ToScreen(home);
        if (onScreen.z <= tag->NearestDepth()) continue;
        const NameTag::Reach reach = tag->Extent();
        const float pixelsPerMetre = view.focalLength / onScreen.z;
        const float line = reach.line * pixelsPerMetre;
        const float scale = std::clamp(line, SmallestHeight * view.size.y, LargestHeight * view.size.y) / line;
        const Vec2 size = reach.size * scale * pixelsPerMetre;
        const float distance = Distance(home, view.position);
        _spots.push_back({.anchor = Vec2(onScreen) - Vec2(0, reach.rise * scale * pixelsPerMetre),
                          .size = size + Vec2(Padding * line * scale, 0),
                          .depth = onScreen.z,
                          .rank = onScreen.z - (tag->StoodAtHome() ? Stickiness : 0),
                          .scale = scale,
                          .alpha = Lerp(1.0F, FaintestAlpha, InverseLerp(FadeStart, FadeEnd, distance)),
                          .tag = tag.Get()});
    }
    const ScreenRoom& room = _world.Shared<ScreenRoom>();
    Declutter(_spots, room.Taken(), room.Gap(), MaxLift);

    const float seconds = now - static_cast<float>(_lastArranged);
    _lastArranged = now;
    for (const TagSpot& spot : _spots) Ease(spot, view, seconds);
}

void NameTagLayout::Ease(const TagSpot& spot, const View& view, float seconds) const {
    NameTag& tag = *spot.tag;
    const float alpha = spot.isClear ? spot.alpha : 0;
    if (tag.isFresh || seconds > LongGap) {
        tag.shownLift = spot.lift;
        tag.shownAlpha = alpha;
        tag.isFresh = false;
    } else {
        tag.shownLift = Lerp(tag.shownLift, spot.lift, 1 - std::exp(-LiftRate * seconds));
        tag.shownAlpha = MoveTowards(tag.shownAlpha, alpha, FadeRate * seconds);
    }
    tag.Show(view.Up(), tag.shownLift * spot.depth / view.focalLength, spot.scale, tag.shownAlpha);
}

}  // namespace Cragspire::BotSystem
