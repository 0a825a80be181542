#pragma once

#include <span>

#include "core/game.h"

namespace Engine {
struct Box;
struct View;
}  // namespace Engine

namespace Cragspire::BotSystem {

class NameTag;

/// A name tag as the crowd's layout sees it, in pixels of the screen, y downwards.
struct TagSpot {
    Vec2 anchor{0};  ///< The middle of the tag at its home.
    Vec2 size{0};
    float depth = 0;  ///< Metres in front of the camera.
    float rank = 0;   ///< The lower keeps its place: the depth, less a margin for a tag that kept its place before.
    float scale = 1;  ///< Of the tag's own size, to keep it readable.
    float alpha = 1;  ///< Lower far away.
    NameTag* tag = nullptr;

    float lift = 0;  ///< Pixels above the anchor that it has to rise to be clear.
    bool isClear = false;
};

/// By rank, each tag keeps its spot or climbs over the nearer tags and the `taken` room that it would cover or come
/// within `margin` pixels of, by at most `maxLift` times its own height. One that finds no room that way, or would
/// reach off the top of the screen, is not clear, and the nearer ones and the interface stay readable.
void Declutter(std::span<TagSpot> spots, std::span<const Box> taken, float margin, float maxLift);

/// Arranges the shown name tags of the world before every picture, once the screen's room is laid out: near names
/// keep a readable size and far ones do not shrink to specks, they fade with distance, and none covers another, the
/// interface of play, a board of the scenery or a floating label, nor comes within the screen room's gap of those.
class NameTagLayout {
public:
    explicit NameTagLayout(World& world);

    void Add(NameTag& tag);
    void Remove(NameTag& tag);

private:
    void Arrange(const View& view);
    /// Moves a tag part of the way to where the layout wants it, or all the way after a long gap.
    void Ease(const TagSpot& spot, const View& view, float seconds) const;

    World& _world;
    std::vector<Ref<NameTag>> _tags;
    std::vector<TagSpot> _spots;
    double _lastArranged = -Infinity;
    Lifetime _drawing;
};

}  // namespace Cragspire::BotSystem
