/*
 * Before the world draws, collects the screen boxes that labels must avoid and then lets the
 * floating labels place themselves. Arrange rebuilds _taken from nothing: panels of screen
 * canvases, then boards in the world, then the labels in order of depth, and last it raises
 * OnArranged. IsClear and ClearingShift test against _screen and _taken, so their answers depend
 * on what has been taken up to that moment.
 */
#include "engine/ui/screen_room.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_label.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr float GapShare = 0.015F;      ///< Of the screen's height, between a label and the room taken beside it.
constexpr float BackdropShare = 0.25F;  ///< Of the screen's area: a panel over this is a backdrop, not one to avoid.
constexpr float Stickiness = 0.5F;      ///< What moving off the last slide costs, against the length of a slide.
/// Pixels of the gap that a label may lack and still be clear, so that one slid just the gap off stays clear.
constexpr float Slack = 0.01F;

// An enabled image with a sprite counts even if its colour has zero alpha; a text counts only if
// it has characters.
bool Paints(const SceneObject& object) {
    const Image* image = object.Find<Image>();
    if (image && image->IsEnabled() && (image->GetColor().a > 0 || image->GetSprite())) return true;
    const Text* text = object.Find<Text>();
    return text && text->IsEnabled() && !text->GetText().empty();
}

/// The four slides that put `box` `gap` pixels beside `other`: left, right, up and down.
std::array<Vec2, 4> SidesOff(const Box& box, const Box& other, float gap) {
    // Along x, a box from 10 to 30 beside one from 20 to 60 with a gap of 5 gets the shifts -15
    // and 55, landing at -5 to 15 or at 65 to 85.
    return {Vec2(other.min.x - gap - box.max.x, 0), Vec2(other.max.x + gap - box.min.x, 0),
            Vec2(0, other.min.y - gap - box.max.y), Vec2(0, other.max.y + gap - box.min.y)};
}

}  // namespace

ScreenRoom::ScreenRoom(World& world) : _world(world) {
    world.Hooks.OnBeforeDraw.Subscribe(_drawing, [this] { Arrange(); });
}

void ScreenRoom::Arrange() {
    const Camera* camera = Camera::Main();
    // Without a main camera the boxes of the last arrangement stay as they are and OnArranged is
    // not raised.
    if (!camera) return;
    const Vec2 size = glm::max(_world.Shared<InputState>().GetScreen().Size(), Vec2(1));
    const View view = camera->ViewAt(size);
    const double now = _world.GetClock().UnscaledNow();
    // The first call yields about a billion seconds, as _lastArranged starts at -1e9.
    const auto seconds = static_cast<float>(now - std::exchange(_lastArranged, now));

    _screen = {Vec2(0), size};
    _taken.clear();
    TakePanels();
    TakeBoards(view);
    // Dead references go first, because the sort and the loop below dereference each label.
    std::erase_if(_labels, [](const Ref<FloatingLabel>& label) { return !label; });
    std::ranges::sort(_labels, std::less(), [&](const Ref<FloatingLabel>& label) { return label->Depth(view); });
    for (const Ref<FloatingLabel>& label : _labels) label->Place(*this, view, seconds);
    OnArranged.Raise(view);
}

void ScreenRoom::TakePanels() {
    const Vec2 size = _screen.Size();
    for (const Canvas* canvas : _world.Shared<UiSystem>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        UiNode::Of(canvas->Object()).Walk([&](const UiNode& node) {
            if (node.alpha <= 0 || !Paints(*node.object)) return;
            const Box pixels = node.CanvasToScreen() * node.VisibleBox();
            const Vec2 extent = pixels.Size();
            // On a 1920 by 1080 screen the limit is 518400 square pixels, so a panel of 1000 by
            // 600 takes no room.
            if (pixels.IsEmpty() || extent.x * extent.y > BackdropShare * size.x * size.y) return;
            // Canvas pixels rise from the bottom and taken boxes count from the top, so y is
            // mirrored and its limits swap: 100 to 300 on a height of 1080 becomes 780 to 980.
            Take({Vec2(pixels.min.x, size.y - pixels.max.y), Vec2(pixels.max.x, size.y - pixels.min.y)});
        });
    }
}

float ScreenRoom::Gap() const {
    return GapShare * _screen.Size().y;
}

void ScreenRoom::TakeBoards(const View& view) {
    for (const Canvas* canvas : _world.Shared<UiSystem>().Canvases()) {
        if (!canvas->IsInWorld() || canvas->IsBillboard() || !view.Shows(canvas->Object().Layer()) ||
            !canvas->IsReadFrom(view.position))
            continue;
        const Pose pose = canvas->WorldPose(view.rotation);
        if (!canvas->IsDrawnAt(view.ToScreen(pose.position).z, Distance(pose.position, view.position))) continue;
        const Box pixels = ProjectedBox(pose, UiNode::Of(canvas->Object()).box, view);
        // A board with a corner behind the eye comes back empty and takes no room.
        if (!pixels.IsEmpty()) Take(pixels);
    }
}

bool ScreenRoom::IsClear(const Box& box) const {
    const bool onScreen = box.min.x >= _screen.min.x && box.min.y >= _screen.min.y && box.max.x <= _screen.max.x &&
                          box.max.y <= _screen.max.y;
    // At a height of 1080 the gap is 16.2 pixels and the box grows by 16.19.
    const Box kept = box.Grown(Gap() - Slack);
    return onScreen && std::ranges::none_of(_taken, [&](const Box& taken) { return kept.Meets(taken); });
}

std::optional<Vec2> ScreenRoom::ClearingShift(const Box& box, Vec2 reach, Vec2 previous) const {
    std::optional<Vec2> best;
    float bestCost = 0;
    const auto consider = [&](Vec2 shift) {
        if (std::abs(shift.x) > reach.x || std::abs(shift.y) > reach.y || !IsClear(box.Moved(shift))) return;
        // With a previous shift of (0, -20), staying there costs 20, while the shorter (0, 18)
        // costs 18 + 0.5 * 38 = 37 and loses.
        const float cost = Length(shift) + Stickiness * Length(shift - previous);
        if (!best || cost < bestCost) best = shift, bestCost = cost;
    };
    // Two slides deep: off one thing, and then off whatever that slide ran into, starting on the screen.
    const float gap = Gap();
    // The least shift back onto the screen: a box from 780 to 830 on a width of 800 moves by -30.
    // One larger than the screen cannot pass IsClear, so the result is none.
    const Vec2 onScreen = glm::max(_screen.min - box.min, Vec2(0)) + glm::min(_screen.max - box.max, Vec2(0));
    consider(onScreen);
    for (const Box& first : _taken) {
        // Only boxes that block the current position are worth sliding off, which also keeps these
        // nested loops short.
        if (!box.Moved(onScreen).Grown(gap - Slack).Meets(first)) continue;
        for (const Vec2 side : SidesOff(box.Moved(onScreen), first, gap)) {
            const Vec2 once = onScreen + side;
            consider(once);
            for (const Box& second : _taken) {
                if (!box.Moved(once).Grown(gap - Slack).Meets(second)) continue;
                for (const Vec2 further : SidesOff(box.Moved(once), second, gap)) consider(once + further);
            }
        }
    }
    return best;
}

void ScreenRoom::Add(FloatingLabel& label) {
    _labels.emplace_back(label);
}

void ScreenRoom::Remove(FloatingLabel& label) {
    std::erase_if(_labels, [&](const Ref<FloatingLabel>& each) { return !each || each.Get() == &label; });
}

}  // namespace Engine
